// The history of one mode or one difficulty: a report for each game, and the streaks.

#pragma once

#include "engine/data/ticks.h"
#include "model/puzzle/puzzle_enums.h"

#include <string>
#include <vector>

namespace Brevanto::Sudoku {

struct SudokuPuzzle;

struct GameReport {
    std::string ID; ///< The bank puzzle's.
    Ticks Start;
    Ticks End;               ///< -1 while the game runs.
    int32_t ElapsedTime = 0; ///< In seconds; -1 while the game runs.
    Ticks DailyTimestamp;    ///< 0 in the random mode.
    PuzzleProgressState ProgressState = PuzzleProgressState::None;
    bool IsChallenge = false;
    float Progress = 0; ///< From 0 to 1.

    static GameReport Running(const SudokuPuzzle& puzzle, Ticks start);

    bool IsSolved() const { return ProgressState == PuzzleProgressState::Solved; }
    bool IsPlaying() const { return ProgressState == PuzzleProgressState::Playing; }
    void MarkPlaying();

    void Describe(Fields& fields);
    void AfterRead();
};

struct Statistics {
    int32_t Streak = 0;
    int32_t HighestStreak = 0;
    int32_t GamesWonNoErrors = 0;
    std::vector<GameReport> ReportList; ///< Oldest first.

    /// Each closes `report`, which is one of `ReportList`, and moves the streak.
    void RecordWin(GameReport& report, const SudokuPuzzle& puzzle, Ticks now);
    void RecordLoss(GameReport& report, const SudokuPuzzle& puzzle, Ticks now);

    void Describe(Fields& fields);
    void AfterRead();
};

} // namespace Brevanto::Sudoku
