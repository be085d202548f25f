// The game's clock, the saves that ride on it, and the pause.

#include "engine/routines/scheduler.h"
#include "engine/scene/frame_time.h"
#include "foundation/screens/ui_manager.h"
#include "game/board/board_manager.h"
#include "model/events/game_events.h"
#include "model/puzzle/sudoku_puzzle.h"
#include "model/saturating.h"

namespace Brevanto::Sudoku {

namespace {

constexpr float TickLength = 1;
/// Frame times that add up to a second may fall short of it by a rounding error.
constexpr double TickTolerance = 0.0001;

} // namespace

void BoardManager::StartNextSecond()
{
    LastSave_ = FrameTime::Current().Now;
    // A window at rest runs few frames, but always one when a timed wait ends.
    TickAlarm_.Kill();
    TickAlarm_ = CallDelayed(*this, TickLength, [] {});
}

void BoardManager::OnFrame()
{
    if (IsPlaying() && !Paused())
        Save(false);
}

void BoardManager::Save(bool forceSave)
{
    if (FrameTime::Current().Now - LastSave_ < TickLength - TickTolerance && !forceSave)
        return;
    StartNextSecond();
    if (!Puzzle_)
        return;
    Increment(Puzzle_->ElapsedSeconds);
    if (IsPlaying() && (forceSave || Changed_)) {
        Changed_ = false;
        SKDispatcher::Instance().Dispatch(SavePuzzleEvent{});
    }
}

// The app may not come back, and the next tick is up to a second away.
void BoardManager::SaveData()
{
    if (IsPlaying() && BoardRoot_->IsActiveSelf())
        SKDispatcher::Instance().Dispatch(SavePuzzleEvent{});
}

std::chrono::seconds BoardManager::GetCurrentTimer() const
{
    return std::chrono::seconds(Puzzle_ && InPuzzle_ ? Puzzle_->ElapsedSeconds : 0);
}

void BoardManager::PauseGame(bool showPauseMenu)
{
    // The next tick waits for the board to resume, and a screen that covers it may be left only by a crash.
    if (IsPlaying() && !Paused_ && Changed_) {
        Changed_ = false;
        SKDispatcher::Instance().Dispatch(SavePuzzleEvent{});
    }
    Paused_ = true;
    ChangeBallOrder(false);
    if (!showPauseMenu)
        return;
    for (const auto& cell : BoardCells_)
        cell->HideCell();
    UI::UIManager::Instance().QueuePush(UI::ScreenIDs::PAUSE_SCREEN);
}

void BoardManager::ResumeGame(bool fromPauseMenu)
{
    Paused_ = false;
    ChangeBallOrder(true);
    if (!fromPauseMenu)
        return;
    for (const auto& cell : BoardCells_)
        cell->ShowCell();
}

} // namespace Brevanto::Sudoku
