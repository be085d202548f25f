// One puzzle of the bank.

#pragma once

#include "model/puzzle/cell_coordinates.h"
#include "model/puzzle/puzzle_enums.h"

#include <string>

namespace Brevanto::Sudoku {

/// The bank's byte for a cell: its solution, plus 100 for a given.
namespace BankCell {

constexpr int GivenOffset = 100;

constexpr bool IsGiven(int code)
{
    // The offset itself does not count as a given: 100 is read as the digit 100, which IsValid
    // then refuses.
    return code > GivenOffset;
}

constexpr int Digit(int code)
{
    // Both 107 and 7 give 7.
    return IsGiven(code) ? code - GivenOffset : code;
}

constexpr uint8_t Code(int digit, bool given)
{
    // The highest code for a digit is 109, which fits the byte.
    return static_cast<uint8_t>(given ? digit + GivenOffset : digit);
}

constexpr bool IsValid(int code)
{
    // Accepts 1 to 9 and 101 to 109. A cell left at 0 is not valid.
    return IsDigit(Digit(code));
}

} // namespace BankCell

struct PuzzleData {
    std::string PuzzleID;
    GameDifficulty Difficulty{};
    float AverageTimeMS = 0;
    float MedianTimeMS = 0;
    CellBytes Puzzle{}; ///< `BankCell` codes.

    PuzzleData() = default;
    // Leaves both times at 0.
    PuzzleData(std::string puzzleID, GameDifficulty difficulty, const CellBytes& puzzle)
        : PuzzleID(std::move(puzzleID)), Difficulty(difficulty), Puzzle(puzzle)
    {
    }

    // Compares the times as well, exactly, so puzzles with equal cells can still differ.
    bool operator==(const PuzzleData&) const = default;

    void Describe(Fields& fields)
    {
        fields("PuzzleID", PuzzleID)("Difficulty", Difficulty);
        fields("AverageTimeMS", AverageTimeMS)("MedianTimeMS", MedianTimeMS)("Puzzle", Puzzle);
    }
};

} // namespace Brevanto::Sudoku
