// What the daily record notes of each game. The calendar's questions are in daily_calendar.cpp.

#include "model/progress/daily_puzzle_data.h"

#include "model/bank/puzzle_provider.h"
#include "model/events/game_events.h"
#include "platform/clock.h"

#include <algorithm>

namespace Brevanto::Sudoku {
namespace {

using Platform::Clock;

/// The share of the player's cells that hold their solution.
float ProgressOf(const SudokuPuzzle& puzzle)
{
    int open = 0;
    int correct = 0;
    for (const SudokuCell& cell : puzzle.Puzzle) {
        open += !cell.IsStatic;
        correct += !cell.IsStatic && cell.IsCorrect();
    }
    // With 50 open cells and 20 of them correct this gives 0.4. A board without open cells counts
    // as complete, which also avoids a division by zero.
    return open == 0 ? 1 : static_cast<float>(correct) / static_cast<float>(open);
}

// The result points into the vector, so it holds only until an entry is added or removed.
auto* FindGame(auto& games, const SudokuPuzzle& puzzle)
{
    const auto found = std::ranges::find_if(games, [&](const SavedGame& game) { return game.Matches(puzzle); });
    return found == games.end() ? nullptr : &*found;
}

} // namespace

void DailyPuzzleData::Initialize()
{
    // The two time stamps are left as they were loaded; the rest of the record is emptied.
    if (Version_ != CurrentVersion) {
        Statistics_ = {};
        CupList_.clear();
        PlayedGames_.clear();
        InProgressPuzzles_.clear();
        ActiveGameState_.reset();
    }
    Version_ = CurrentVersion;
}

void DailyPuzzleData::RegisterGameStart(const SudokuPuzzle& puzzle, bool continueFromState, bool isRestart)
{
    CurrentTimeStamp_ = Clock::Current().Now();
    // Only a restart ends the streak here; a plain new start leaves it alone.
    if (isRestart)
        Statistics_.Streak = 0;

    SavedGame* saved = FindGame(InProgressPuzzles_, puzzle);
    // Continuing only makes the saved game the active one; it opens no report.
    if (continueFromState) {
        if (saved)
            ActiveGameState_ = *saved;
        return;
    }
    ActiveGameState_.emplace(puzzle);
    Statistics_.ReportList.push_back(GameReport::Running(puzzle, CurrentTimeStamp_));
    // Otherwise a continue before the first save tick would bring back the attempt that this one replaces.
    if (saved)
        *saved = *ActiveGameState_;
}

void DailyPuzzleData::RegisterGameFailure(const SudokuPuzzle& puzzle)
{
    CurrentTimeStamp_ = Clock::Current().Now();
    Statistics_.RecordLoss(OpenReport(puzzle), puzzle, CurrentTimeStamp_);
    // Only the active game is cleared. The day's entry in `InProgressPuzzles_` stays.
    ActiveGameState_.reset();
}

void DailyPuzzleData::RegisterSecondChance(const SudokuPuzzle& puzzle)
{
    OpenReport(puzzle).MarkPlaying();
}

void DailyPuzzleData::RegisterGameSuccess(SudokuPuzzle& puzzle)
{
    CurrentTimeStamp_ = Clock::Current().Now();
    // The win must be on record before the cup check, which counts solved reports: otherwise the
    // last day of a month would be missing from its own count.
    Statistics_.RecordWin(OpenReport(puzzle), puzzle, CurrentTimeStamp_);
    if (const std::optional<Ticks> cup = CheckCupEarned(puzzle)) {
        // Set before the cup is awarded, because the award dispatches an event and its listeners
        // may look at the puzzle.
        puzzle.RewardType = RewardType::DailyMonthCup;
        AwardCup(*cup);
    }
    // A replayed day is already in the list, so each day is added by its first win.
    if (!puzzle.IsReplay)
        PlayedGames_.push_back(puzzle.DailyTimestamp);
    ActiveGameState_.reset();
}

void DailyPuzzleData::SavePuzzleState(const SudokuPuzzle& puzzle)
{
    SaveTimeStamp_ = Clock::Current().UtcNow().ToFileTime();
    // The same state is kept twice: as the active game, and as the day's own entry, which remains
    // when another day is played.
    ActiveGameState_.emplace(puzzle);
    if (SavedGame* saved = FindGame(InProgressPuzzles_, puzzle))
        *saved = *ActiveGameState_;
    else
        InProgressPuzzles_.push_back(*ActiveGameState_);

    // `OpenReport` passes over solved reports, so going on after a win would alter an older
    // attempt or append a new running report, and the day would seem to be in progress again.
    if (puzzle.ProgressState == PuzzleProgressState::Solved)
        return;
    GameReport& report = OpenReport(puzzle);
    report.Progress = ProgressOf(puzzle);
    // A lost game still gets its progress noted, but its report must not go back to playing; that
    // is left to the second chance.
    if (puzzle.ProgressState == PuzzleProgressState::Playing)
        report.MarkPlaying();
}

std::shared_ptr<SudokuPuzzle> DailyPuzzleData::GetPuzzleFromState() const
{
    return ActiveGameState_ ? ActiveGameState_->Restore() : nullptr;
}

std::shared_ptr<SudokuPuzzle> DailyPuzzleData::GetPuzzleFromState(std::shared_ptr<SudokuPuzzle> puzzle) const
{
    // `puzzle` must not be null: it is the key of the search. It is also the answer when there is
    // no entry or the entry cannot be restored.
    const SavedGame* saved = FindGame(InProgressPuzzles_, *puzzle);
    std::shared_ptr<SudokuPuzzle> restored = saved ? saved->Restore() : nullptr;
    return restored ? std::move(restored) : std::move(puzzle);
}

void DailyPuzzleData::CompletePuzzleDebug(Ticks day)
{
    std::vector<GameReport>& reports = Statistics_.ReportList;
    // Does nothing while the record has no report at all.
    if (reports.empty())
        return;
    // Searches from the front, so the day's oldest report is the one marked solved.
    auto report = std::ranges::find(reports, day, &GameReport::DailyTimestamp);
    if (report == reports.end()) {
        CurrentTimeStamp_ = Clock::Current().Now();
        const std::string& id = PuzzleProvider::GetRandomPuzzle(static_cast<int32_t>(day.DayNumber())).PuzzleID;
        // Inserting can move the whole vector, so the iterator is taken anew from the result.
        report = reports.insert(
            report,
            {.ID = id, .Start = CurrentTimeStamp_, .End = CurrentTimeStamp_, .ElapsedTime = -1, .DailyTimestamp = day});
    }
    // Only the report changes: the day does not enter `PlayedGames_`, and no cup is checked until
    // `CheckCupEarnedDebug` is called.
    report->ProgressState = PuzzleProgressState::Solved;
    report->Progress = 1;
}

void DailyPuzzleData::CheckCupEarnedDebug(Ticks date)
{
    if (const std::optional<Ticks> cup = UnclaimedCup(date))
        AwardCup(*cup);
}

void DailyPuzzleData::Describe(Fields& fields)
{
    // The strings are the keys of the saved record, so they have to stay the same for existing
    // records to be read.
    fields("_Version", Version_)("_ActiveGameState", ActiveGameState_)("_InProgressPuzzles", InProgressPuzzles_);
    fields("_Statistics", Statistics_)("_PlayedGames", PlayedGames_);
    fields("_CurrentTimeStamp", CurrentTimeStamp_)("_SaveTimeStamp", SaveTimeStamp_)("_CupList", CupList_);
}

void DailyPuzzleData::AfterRead()
{
    // `UnclaimedCup` looks for a month's first midnight, so an entry with any other date would
    // never match a month.
    std::erase_if(CupList_, [](Ticks cup) { return cup != cup.MonthStart(); });
}

/// The newest unsolved report of the puzzle's day. A game continued without a registered start gets one here.
GameReport& DailyPuzzleData::OpenReport(const SudokuPuzzle& puzzle)
{
    std::vector<GameReport>& reports = Statistics_.ReportList;
    const auto found = std::find_if(reports.rbegin(), reports.rend(), [&](const GameReport& report) {
        return report.DailyTimestamp == puzzle.DailyTimestamp && !report.IsSolved();
    });
    // The reference points into the report list and holds only until the list next grows. A report
    // added here takes the puzzle's own start time instead of the current time.
    return found != reports.rend() ? *found : reports.emplace_back(GameReport::Running(puzzle, puzzle.Start));
}

void DailyPuzzleData::AwardCup(Ticks monthStart)
{
    // Added before the event goes out, so that a listener reading the cup list finds the new cup.
    CupList_.push_back(monthStart);
    SKDispatcher::Instance().Dispatch(DailyMonthCupGainedEvent(monthStart));
}

} // namespace Brevanto::Sudoku
