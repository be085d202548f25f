#include "model/modes/daily_puzzle_manager.h"

#include "model/bank/puzzle_provider.h"

namespace Brevanto::Sudoku {

DailyPuzzleManager::DailyPuzzleManager(const SettingsData& settings)
    : PuzzleManager(settings), Data_(DailyPuzzleData::Load(DAILY_FILENAME))
{
    Data_.Initialize();
    Puzzle_ = Data_.GetPuzzleFromState();
}

void DailyPuzzleManager::Start(Ticks dailyDate, bool continueFromState)
{
    const Ticks day = dailyDate.Date();
    const PuzzleData& pick = PuzzleProvider::GetRandomPuzzle(static_cast<int32_t>(day.DayNumber()));
    const auto fresh = std::make_shared<Sudoku::SudokuPuzzle>(pick, day);

    Puzzle_ = continueFromState ? Data_.GetPuzzleFromState(fresh) : fresh;
    Puzzle_->IsReplay = Data_.IsReplay(day);
    if (Puzzle_ == fresh)
        TakeLimitSettings();
    if (!continueFromState)
        Data_.RegisterGameStart(*Puzzle_, false, false);
    Data_.Save(false);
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
