// A puzzle whose every cell a test can work out by hand.

#pragma once

#include "model/bank/puzzle_data.h"

namespace Brevanto::Sudoku {

/// The top row's solution is 1 to 9, and the first `open` cells are the player's.
inline PuzzleData SamplePuzzle(std::string id = "sample", GameDifficulty difficulty = GameDifficulty::Medium,
                               int open = 50)
{
    PuzzleData data(std::move(id), difficulty, {});
    for (int index = 0; index < CellCount; ++index) {
        const auto [x, y] = CellCoordinates::FromIndex(index);
        data.Puzzle[index] = BankCell::Code((x + y * BoxSize + y / BoxSize) % GridSize + 1, index >= open);
    }
    return data;
}

} // namespace Brevanto::Sudoku
