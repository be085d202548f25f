#include "model/modes/daily_puzzle_manager.h"

#include "model/bank/puzzle_provider.h"

namespace Brevanto::Sudoku {
namespace {

std::shared_ptr<SudokuPuzzle> FreshDaily(Ticks day)
{
    return std::make_shared<SudokuPuzzle>(PuzzleProvider::GetRandomPuzzle(static_cast<int32_t>(day.DayNumber())), day);
}

} // namespace

DailyPuzzleManager::DailyPuzzleManager(const SettingsData& settings)
    : PuzzleManager(settings), Data_(DailyPuzzleData::Load(DAILY_FILENAME))
{
    Data_.Initialize();
    Puzzle_ = Data_.GetPuzzleFromState();
}

void DailyPuzzleManager::Start(Ticks dailyDate, bool continueFromState)
{
    const Ticks day = dailyDate.Date();
    const auto fresh = FreshDaily(day);

    Puzzle_ = continueFromState ? Data_.GetPuzzleFromState(fresh) : fresh;
    Puzzle_->IsReplay = Data_.IsReplay(day);
    if (Puzzle_ == fresh)
        TakeLimitSettings();
    if (!continueFromState)
        Data_.RegisterGameStart(*Puzzle_, false, false);
    Data_.Save(false);
}

std::shared_ptr<SudokuPuzzle> DailyPuzzleManager::SavedPuzzle(Ticks dailyDate) const
{
    return Data_.GetPuzzleFromState(FreshDaily(dailyDate.Date()));
}

void DailyPuzzleManager::SaveState()
{
    if (!Puzzle_)
        return;
    Data_.SavePuzzleState(*Puzzle_);
    Data_.Save(false);
}

void DailyPuzzleManager::OnPuzzleSolved()
{
    // Held here as well, because an observer of the month's cup may start another game.
    const auto puzzle = Puzzle_;
    if (!puzzle)
        return;
    puzzle->ProgressState = PuzzleProgressState::Solved;
    Data_.RegisterGameSuccess(*puzzle);
    Data_.Save(false);
}

void DailyPuzzleManager::OnPuzzleFailed(bool isRestart)
{
    if (!Puzzle_)
        return;
    MarkFailed();
    Data_.RegisterGameFailure(*Puzzle_);
    if (isRestart) {
        Puzzle_->Reset();
        Data_.RegisterGameStart(*Puzzle_, false, true);
    }
    Data_.Save(false);
}

void DailyPuzzleManager::OnDefeatReset()
{
    PuzzleManager::OnDefeatReset();
    if (Puzzle_)
        Data_.RegisterSecondChance(*Puzzle_);
}

} // namespace Brevanto::Sudoku
