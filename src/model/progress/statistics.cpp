/*
 * Opens and closes the report of a game and keeps the streaks in step with the outcomes. A report
 * starts in `Running`, and `RecordWin` or `RecordLoss` later closes it through the shared `Close`.
 * The `AfterRead` methods pull loaded values back into range.
 */
#include "model/progress/statistics.h"

#include "model/puzzle/sudoku_puzzle.h"
#include "model/saturating.h"

namespace Brevanto::Sudoku {
namespace {

// Replaces both -1 marks of a running game with real figures; `Progress` is left to the caller.
void Close(GameReport& report, PuzzleProgressState outcome, const SudokuPuzzle& puzzle, Ticks now)
{
    report.ProgressState = outcome;
    report.ElapsedTime = puzzle.ElapsedSeconds;
    report.End = now;
}

} // namespace

GameReport GameReport::Running(const SudokuPuzzle& puzzle, Ticks start)
{
    GameReport report{.ID = puzzle.ID, .Start = start, .DailyTimestamp = puzzle.DailyTimestamp};
    report.MarkPlaying();
    return report;
}

void GameReport::MarkPlaying()
{
    ProgressState = PuzzleProgressState::Playing;
    ElapsedTime = -1;
    End = {-1};
}

void GameReport::Describe(Fields& fields)
{
    fields("ID", ID)("Start", Start)("End", End)("ElapsedTime", ElapsedTime)("DailyTimestamp", DailyTimestamp);
    fields("ProgressState", ProgressState)("IsChallenge", IsChallenge)("Progress", Progress);
}

void GameReport::AfterRead()
{
    if (!IsMember(ProgressState))
        ProgressState = PuzzleProgressState::None;
    // The lower bound is -1 and not 0, because a running game stores -1 here.
    ElapsedTime = std::clamp(ElapsedTime, -1, LargestStoredCount);
    DailyTimestamp = DailyTimestamp.Date();
    Progress = std::clamp(Progress, 0.f, 1.f);
}

void Statistics::RecordWin(GameReport& report, const SudokuPuzzle& puzzle, Ticks now)
{
    Close(report, PuzzleProgressState::Solved, puzzle, now);
    report.Progress = 1;
    Increment(Streak);
    // Must follow the increment: with both at 5, a win makes both 6.
    HighestStreak = std::max(HighestStreak, Streak);
    if (puzzle.Errors == 0)
        Increment(GamesWonNoErrors);
}

void Statistics::RecordLoss(GameReport& report, const SudokuPuzzle& puzzle, Ticks now)
{
    Close(report, PuzzleProgressState::Failed, puzzle, now);
    // `HighestStreak` and the report's `Progress` keep their values on a loss.
    Streak = 0;
}

void Statistics::Describe(Fields& fields)
{
    fields("Streak", Streak)("HighestStreak", HighestStreak)("GamesWonNoErrors", GamesWonNoErrors);
    fields("ReportList", ReportList);
}

void Statistics::AfterRead()
{
    for (int32_t* count : {&Streak, &HighestStreak, &GamesWonNoErrors})
        *count = PlausibleCount(*count);
}

} // namespace Brevanto::Sudoku
