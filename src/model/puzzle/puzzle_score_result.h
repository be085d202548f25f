// The score of a finished game.

#pragma once

#include "model/puzzle/sudoku_puzzle.h"

#include <memory>

namespace Brevanto::Sudoku {

struct PuzzleScoreResult {
    std::shared_ptr<Sudoku::SudokuPuzzle> SudokuPuzzle;
    int32_t ErrorPenalty = 0;
    int32_t HintPenalty = 0;
    /// Figures that the device does not have.
    int32_t Avg = -1;
    int32_t Best = -1;
    int32_t Pctl = -1;
    int32_t Score = 0; ///< In seconds, penalties included; lower is better.
    /// The mission as it stood at the win. The puzzle's own is cleared before the finish screen opens.
    PuzzleMission Mission = PuzzleMission::None;

    explicit PuzzleScoreResult(std::shared_ptr<Sudoku::SudokuPuzzle> puzzle);
};

} // namespace Brevanto::Sudoku
