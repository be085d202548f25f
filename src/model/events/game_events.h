// The events that carry the game's flow from screens, board and services to the store, and on to its observers.

#pragma once

#include "engine/data/ticks.h"
#include "foundation/analytics/app_open_params.h"
#include "foundation/essentials/flux/flux_event.h"
#include "model/events/app_states.h"
#include "model/events/sk_dispatcher.h"
#include "model/puzzle/puzzle_score_result.h"

#include <memory>

namespace Brevanto::Sudoku {

using Quorrel::Essentials::Flux::IFluxEvent;

// Starting and continuing.

struct StartRandomEvent : IFluxEvent {
    GameDifficulty Difficulty;

    explicit StartRandomEvent(GameDifficulty difficulty) : Difficulty(difficulty) {}
};

/// Starts a game without changing the screen.
struct InstantStartRandomEvent : IFluxEvent {
    GameDifficulty Difficulty;

    explicit InstantStartRandomEvent(GameDifficulty difficulty) : Difficulty(difficulty) {}
};

struct ContinueRandomEvent : IFluxEvent {};

struct StartDailyEvent : IFluxEvent {
    Ticks SelectedDate;

    explicit StartDailyEvent(Ticks selectedDate) : SelectedDate(selectedDate) {}
};

struct ContinueDailyEvent : IFluxEvent {
    Ticks SelectedDate;

    explicit ContinueDailyEvent(Ticks selectedDate) : SelectedDate(selectedDate) {}
};

struct RegisterOpenParams : IFluxEvent {
    AppOpenParams Params;

    explicit RegisterOpenParams(AppOpenParams params) : Params(params) {}
};

// Saving and ending.

struct SavePuzzleEvent : IFluxEvent {};
struct RestartPuzzleEvent : IFluxEvent {};
/// The second chance after a defeat.
struct ResetPuzzleDefeatEvent : IFluxEvent {};

struct PuzzleSolvedEvent : IFluxEvent {
    bool IsDaily;

    explicit PuzzleSolvedEvent(bool isDaily) : IsDaily(isDaily) {}
};

struct PuzzleFailedEvent : IFluxEvent {
    bool IsDaily;
    bool ByErrorReached; ///< False for a board that is full and wrong.
    PuzzleFailedEvent(bool isDaily, bool byErrorReached) : IsDaily(isDaily), ByErrorReached(byErrorReached) {}
};

/// A game in progress is given up for a new one.
struct PuzzleResignEvent : IFluxEvent {
    std::shared_ptr<SudokuPuzzle> Puzzle;

    explicit PuzzleResignEvent(std::shared_ptr<SudokuPuzzle> puzzle) : Puzzle(std::move(puzzle)) {}
};

struct OnResultReceivedEvent : IFluxEvent {
    std::shared_ptr<PuzzleScoreResult> ScoreResult;

    explicit OnResultReceivedEvent(std::shared_ptr<PuzzleScoreResult> scoreResult) : ScoreResult(std::move(scoreResult))
    {
    }
};

// Hints and rewards.

struct HintUsedEvent : IFluxEvent {};
struct HintAdGainedEvent : IFluxEvent {};
struct AddHintsDebug : IFluxEvent {};

struct DailyMonthCupGainedEvent : IFluxEvent {
    Ticks Date; ///< The first day of the month.
    explicit DailyMonthCupGainedEvent(Ticks date) : Date(date) {}
};

struct StartRewardEvent : IFluxEvent {
    bool EndGame;
    Sudoku::RewardType RewardType;
    int Amount;

    StartRewardEvent(bool endGame, Sudoku::RewardType rewardType, int amount)
        : EndGame(endGame), RewardType(rewardType), Amount(amount)
    {
    }
};

struct FinishRewardEvent : IFluxEvent {
    Sudoku::RewardType RewardType;
    int Amount;

    FinishRewardEvent(Sudoku::RewardType rewardType, int amount) : RewardType(rewardType), Amount(amount) {}
};

// Preferences.

struct ThemeChangedEvent : IFluxEvent {};
struct SettingsChangedEvent : IFluxEvent {};

// From the board to the game screen; the store passes these on unchanged.

struct BoardCellUpdateEvent : IFluxEvent {
    int Value; ///< The digit.
    int FillAmount;
    bool FullFill; ///< `FillAmount` is the digit's whole count, not a change to it.
    BoardCellUpdateEvent(int value, int fillAmount, bool fullFill)
        : Value(value), FillAmount(fillAmount), FullFill(fullFill)
    {
    }
};

struct AutoCompleteAvailableEvent : IFluxEvent {
    bool ShowMessage;

    explicit AutoCompleteAvailableEvent(bool showMessage) : ShowMessage(showMessage) {}
};

struct BoardCellErrorEvent : IFluxEvent {};
struct BoardCellDeselectAllEvent : IFluxEvent {};
struct OnBoardingFinishEvent : IFluxEvent {};
struct OnBoardingFirstCellClickedEvent : IFluxEvent {};
struct OnBoardingFirstCellFilledEvent : IFluxEvent {};

// Only the store emits these. Dispatched, they are dropped.

struct InitPuzzleEvent : IFluxEvent {};
struct PuzzleRestartEvent : IFluxEvent {};
struct PuzzleContinueAfterFailEvent : IFluxEvent {};
struct LanguageChangedEvent : IFluxEvent {};
struct DailyGiftCollectedEvent : IFluxEvent {};

} // namespace Brevanto::Sudoku
