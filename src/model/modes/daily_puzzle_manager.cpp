/*
 * Plays the daily game by picking a puzzle from the day number and matching it against the saved
 * record. A start builds the fresh puzzle first, because it serves both as the key to look up a
 * saved game and as the fallback when there is none.
 */
#include "model/modes/daily_puzzle_manager.h"

#include "model/bank/puzzle_provider.h"

namespace Brevanto::Sudoku {
namespace {

std::shared_ptr<SudokuPuzzle> FreshDaily(Ticks day)
{
    return std::make_shared<SudokuPuzzle>(PuzzleProvider::GetRandomPuzzle(static_cast<int32_t>(day.DayNumber())), day);
}

} // namespace

DailyPuzzleManager::DailyPuzzleManager(const SettingsData& settings) : RecordedPuzzleManager(settings, DAILY_FILENAME)
{
}

void DailyPuzzleManager::Start(Ticks dailyDate, bool continueFromState)
{
    const Ticks day = dailyDate.Date();
    const auto fresh = FreshDaily(day);

    Puzzle_ = continueFromState ? Data_.GetPuzzleFromState(fresh) : fresh;
    Puzzle_->IsReplay = Data_.IsReplay(day);
    // The lookup hands back the same pointer when it finds no saved game, so identity tells a
    // fresh puzzle, which still needs its limits, from a restored one.
    if (Puzzle_ == fresh)
        TakeLimitSettings();
    // A continued day is not registered, even when its puzzle is fresh: the first save tick then
    // adds its report through `OpenReport`.
    if (!continueFromState)
        Data_.RegisterGameStart(*Puzzle_, false, false);
    Data_.Save(false);
}

std::shared_ptr<SudokuPuzzle> DailyPuzzleManager::SavedPuzzle(Ticks dailyDate) const
{
    return Data_.GetPuzzleFromState(FreshDaily(dailyDate.Date()));
}

void DailyPuzzleManager::RegisterRestart()
{
    Data_.RegisterGameStart(*Puzzle_, false, true);
}

void DailyPuzzleManager::OnDefeatReset()
{
    PuzzleManager::OnDefeatReset();
    if (Puzzle_)
        Data_.RegisterSecondChance(*Puzzle_);
}

} // namespace Brevanto::Sudoku
