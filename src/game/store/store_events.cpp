// The store's event table: what each dispatched event does.

#include "engine/routines/scheduler.h"
#include "foundation/analytics/analytics_manager.h"
#include "foundation/screens/ui_manager.h"
#include "game/scene/game_scene_elements.h"
#include "game/store/game_telemetry.h"
#include "game/store/sudoku_store.h"
#include "model/progress/statistics_manager.h"
#include "model/puzzle/sudoku_puzzle.h"
#include "model/settings/settings_v1.h"
#include "platform/locale.h"

namespace Brevanto::Sudoku {

using Analytics::AnalyticsManager;

// Tries the types from left to right and stops at the first that fits. A failed cast gives null
// and skips the handler; after a handled event the comma expression yields true. Since
// dynamic_cast also accepts derived types, a base event listed early would take its children's
// events.
template <typename... Events>
bool SudokuStore::Route(const IFluxEvent& event)
{
    const auto tryAs = [this](const auto* typed) { return typed && (this->Handle(*typed), true); };
    return (tryAs(dynamic_cast<const Events*>(&event)) || ...);
}

// An event type missing from this list is ignored without notice, so a new one needs an entry here
// as well as a Handle overload.
void SudokuStore::OnDispatch(const IFluxEvent& event)
{
    Route<StartRandomEvent, InstantStartRandomEvent, ContinueRandomEvent, StartDailyEvent, ContinueDailyEvent,
          SavePuzzleEvent, PuzzleSolvedEvent, PuzzleFailedEvent, PuzzleResignEvent, RestartPuzzleEvent,
          ResetPuzzleDefeatEvent, ThemeChangedEvent, HintUsedEvent, HintAdGainedEvent, DailyMonthCupGainedEvent,
          StartRewardEvent, FinishRewardEvent, SettingsChangedEvent, AddHintsDebug, RegisterOpenParams,
          OnResultReceivedEvent, BoardCellUpdateEvent, BoardCellErrorEvent, BoardCellDeselectAllEvent,
          AutoCompleteAvailableEvent, OnBoardingFinishEvent, OnBoardingFirstCellClickedEvent,
          OnBoardingFirstCellFilledEvent>(event);
}

// The manager is made current and started before the change is announced, so listeners to
// InitPuzzleEvent find the new game. Loading the screen is left to the caller, unlike in
// StartDaily.
void SudokuStore::StartRandom(GameDifficulty difficulty, bool continueGame)
{
    CurrentPuzzleManager_ = &*RandomPuzzleManager_;
    RandomPuzzleManager_->Start(difficulty, continueGame);
    EmitChanges(InitPuzzleEvent{});
}

void SudokuStore::StartDaily(Ticks date, bool continueGame)
{
    CurrentPuzzleManager_ = &*DailyPuzzleManager_;
    DailyPuzzleManager_->Start(date, continueGame);
    EmitChanges(InitPuzzleEvent{});
    RunRoutine(LoadGameScreenRoutine(date, continueGame));
}

void SudokuStore::Handle(const StartRandomEvent& event)
{
    StartRandom(event.Difficulty, false);
    RunRoutine(LoadGameScreenRoutine(std::nullopt, false));
    // Read from the puzzle that was started, so this must follow StartRandom.
    AnalyticsManager::Instance().LogRandomGame(NameOf(CurrentPuzzle()->Difficulty));
}

void SudokuStore::Handle(const InstantStartRandomEvent& event)
{
    SettingsV1::RegisterWin();
    // Starts the game without loading the game screen or logging a random game, which
    // StartRandomEvent does in addition.
    StartRandom(event.Difficulty, false);
}

void SudokuStore::Handle(const ContinueRandomEvent&)
{
    if (!HasGameInProgress(*RandomPuzzleManager_))
        return;
    // The event carries no difficulty, so it comes from the saved puzzle, which the check above
    // has to vouch for first.
    StartRandom(RandomPuzzleManager_->SudokuPuzzle()->Difficulty, true);
    RunRoutine(LoadGameScreenRoutine(std::nullopt, true));
    AnalyticsManager::Instance().LogRandomGameContinued();
}

void SudokuStore::Handle(const StartDailyEvent& event)
{
    StartDaily(event.SelectedDate, false);
    AnalyticsManager::Instance().LogDailyStarted(Platform::CurrentCulture().LongDate(event.SelectedDate));
}

void SudokuStore::Handle(const ContinueDailyEvent& event)
{
    StartDaily(event.SelectedDate, true);
    AnalyticsManager::Instance().LogDailyContinued(std::to_string(CurrentPuzzle()->DailyTimestamp.Count));
}

void SudokuStore::Handle(const SavePuzzleEvent&)
{
    if (CurrentPuzzleManager_)
        CurrentPuzzleManager_->SaveState();
}

void SudokuStore::Handle(const PuzzleSolvedEvent& event)
{
    if (!CurrentPuzzle())
        return;
    // Comes before the win count, which reads its total from the same statistics. On the third win
    // the total must already be 3 for that milestone to be reported.
    StatisticsManager::LogGameOver(event.IsDaily, true);
    GameTelemetry::LogWinCount(StatisticsManager::StatsData().TotalWins());
    OnPuzzleSolved();
    EmitChanges(event);
}

void SudokuStore::Handle(const PuzzleFailedEvent& event)
{
    if (!CurrentPuzzle())
        return;
    // Without a current puzzle the handler has already left, so a stray event does not add a loss
    // to the statistics.
    StatisticsManager::LogGameOver(event.IsDaily, false);
    OnPuzzleFailed(event.ByErrorReached);
    EmitChanges(event);
}

// The game that is given up need not be the current one: it may be of the other mode, or from an earlier run.
void SudokuStore::Handle(const PuzzleResignEvent& event)
{
    if (!event.Puzzle)
        return;
    // Mode and puzzle come from the event throughout, and CurrentPuzzle is not consulted. Nothing
    // is emitted to listeners here.
    StatisticsManager::LogGameOver(event.Puzzle->IsDaily(), false);
    GameTelemetry::LogLost(*event.Puzzle);
    ReportPuzzle(event.Puzzle);
}

void SudokuStore::Handle(const RestartPuzzleEvent&)
{
    if (!CurrentPuzzle())
        return;
    // The manager is told of a failure, but this handler logs no game over and emits a restart
    // rather than a defeat.
    CurrentPuzzleManager_->OnPuzzleFailed(true);
    EmitChanges(PuzzleRestartEvent{});
}

void SudokuStore::Handle(const ResetPuzzleDefeatEvent&)
{
    if (!CurrentPuzzle())
        return;
    CurrentPuzzleManager_->OnDefeatReset();
    EmitChanges(PuzzleContinueAfterFailEvent{});
}

void SudokuStore::Handle(const ThemeChangedEvent&)
{
    GameSceneElements::Instance().RefreshThemes();
    UI::UIManager::Instance().RefreshScreens();
}

void SudokuStore::Handle(const HintUsedEvent& event)
{
    // The hint is spent before listeners are told, so they can read the new stock. It is spent
    // even without a current puzzle; only the telemetry needs one.
    HintData_.UseHint();
    EmitChanges(event);
    if (const auto puzzle = CurrentPuzzle())
        GameTelemetry::LogHintUsed(*puzzle);
}

void SudokuStore::Handle(const HintAdGainedEvent&)
{
    HintData_.AddHints(SettingsV1::AdHintReceived());
    // Announces the same amount that was just added. The event goes straight to EmitChanges, not
    // through the StartRewardEvent handler below, so this method leaves RewardActive_ as it was.
    EmitChanges(StartRewardEvent(false, RewardType::Hints, SettingsV1::AdHintReceived()));
}

void SudokuStore::Handle(const StartRewardEvent& event)
{
    // Only a reward at the end of a game sets the flag; any other one clears it.
    RewardActive_ = event.EndGame;
    EmitChanges(event);
}

void SudokuStore::Handle(const FinishRewardEvent& event)
{
    SettingsV1::EnablePush();
    // Cleared before the event goes out, so that listeners no longer find a reward active.
    RewardActive_ = false;
    EmitChanges(event);
}

void SudokuStore::Handle(const AddHintsDebug&)
{
    // Adds to the stock without emitting a change.
    HintData_.AddHints(100);
}

void SudokuStore::Handle(const RegisterOpenParams& event)
{
    OnAppMessageReceived(event.Params);
}

} // namespace Brevanto::Sudoku
