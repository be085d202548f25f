/*
 * Turns a game into a score in seconds, where errors and hints add to the time played.
 */
#include "model/puzzle/puzzle_score_result.h"

namespace Brevanto::Sudoku {

PuzzleScoreResult::PuzzleScoreResult(std::shared_ptr<Sudoku::SudokuPuzzle> puzzle) : SudokuPuzzle(std::move(puzzle))
{
    constexpr int64_t SecondsPerError = 10;
    constexpr int64_t SecondsPerHint = 60;
    ErrorPenalty = static_cast<int32_t>(SudokuPuzzle->Errors * SecondsPerError);
    HintPenalty = static_cast<int32_t>(SudokuPuzzle->HintsUsed * SecondsPerHint);
    // Two errors, one hint and 300 seconds give 20 + 60 + 300 = 380.
    Score = static_cast<int32_t>(int64_t{ErrorPenalty} + HintPenalty + SudokuPuzzle->ElapsedSeconds);
    Mission = SudokuPuzzle->Mission;
}

} // namespace Brevanto::Sudoku
