// The store's dialogs, and the ways to hints that lead through them.

#include "engine/core/log.h"
#include "engine/routines/scheduler.h"
#include "foundation/analytics/analytics_manager.h"
#include "foundation/essentials/macros.h"
#include "foundation/screens/ui_manager.h"
#include "game/board/board_manager.h"
#include "game/scene/game_scene_elements.h"
#include "game/store/game_telemetry.h"
#include "game/store/sudoku_store.h"
#include "model/events/sk_dispatcher.h"
#include "services/ads/ads_helper.h"
#include "services/ads/ads_manager.h"

namespace Brevanto::Sudoku {

using Analytics::AnalyticsManager;
using UI::MessageButton;
using UI::MessageLayoutOptions;
using UI::UIManager;
using Text = LocalizationKeyEnum;

namespace {

// Puts a guard around the callback of each button, then queues the message screen. The guard asks
// the ads manager at the moment of the press, not when the dialog opens, so a press is dropped
// while a rewarded outcome is still awaited.
void Show(UI::MessageData message)
{
    // A dialog whose ad has just closed has had its answer, although it is still on screen.
    for (MessageButton& button : message.Buttons) {
        // The capture moves the old callback out before the wrapper is stored in the same field,
        // so the wrapper owns it. A button that came with an empty callback stays harmless.
        button.Callback = [answer = std::move(button.Callback)] {
            if (answer && !Quorrel::Ads::AdsManager::Instance().AwaitsRewardedOutcome())
                answer();
        };
    }
    UIManager::Instance().QueuePush(UI::ScreenIDs::MESSAGE_SCREEN,
                                    UI::ScreenData().Add(Macros::DATA_MESSAGE, std::move(message)));
}

// Serves both as a button callback and as the last step of a reward, so it may run when the
// message has already gone. It does nothing then.
void CloseMessage()
{
    // Asked to pop to a screen that is not there, the manager would empty the stack.
    if (UIManager::Instance().GetScreen(UI::ScreenIDs::MESSAGE_SCREEN))
        UIManager::Instance().QueuePopTo(UI::ScreenIDs::MESSAGE_SCREEN);
}

// Builds a button that closes its dialog by itself. Buttons made from a bare callback, such as the
// yes of ShowOverwritePopup, leave the closing to that callback.
MessageButton Answer(Text title, bool loadingScreen, SudokuStore::Callback callback)
{
    const auto answer = [loadingScreen, callback = std::move(callback)] {
        if (loadingScreen)
            UIManager::Instance().LoadingUntilPush();
        // The pop is queued before the callback runs, so whatever screen or dialog the callback
        // queues is requested after it.
        CloseMessage();
        if (callback)
            callback();
    };
    return {answer, title};
}

// Pressing this button does not close the dialog. WatchAdForHints closes it once the reward is
// paid.
MessageButton WatchAdButton(int32_t hints, SudokuStore::Callback watch)
{
    return {.Callback = std::move(watch),
            .TitleKey = Text::IAP_WATCH_AD,
            .SubttitleKey = Text::IAP_HINTS,
            .HasSubtitle = true,
            .Args = {std::to_string(hints)}};
}

bool HasRewardedAd()
{
    return Quorrel::Ads::AdsManager::Instance().HasRewarded();
}

// The returned callback keeps the view and not a copy of the text, so the text must outlive it.
// Both uses pass string literals, which last for the whole run.
SudokuStore::Callback ReportNoReward(std::string_view warning)
{
    return [warning] {
        // A cancelled ad and a missing one count as the same analytics event. Only the warning in
        // the log tells them apart.
        AnalyticsManager::Instance().LogRewardedCanceled();
        LogWarning(warning);
    };
}

} // namespace

void SudokuStore::ShowGenericMessagePopup(Text title, Text message, std::vector<std::string> messageArgs)
{
    Show({.Layout = MessageLayoutOptions::GenericConfirm,
          .TitleKey = title,
          .MessageKey = message,
          .MessageArgs = std::move(messageArgs),
          .IconKey = Icons::Submit,
          .Buttons = {{CloseMessage, Text::CLOSE}}});
}

// Either callback may be empty, and that answer then just closes the dialog. The two flags ask for
// the loading cover per answer: the first-session question sets it for on-boarding, but not for
// home.
void SudokuStore::ShowYesNoMessagePopup(Text title, Text message, Callback onYesCallback, bool loadingScreenOnYes,
                                        Callback onNoCallback, bool loadingScreenOnNo)
{
    Show({.Layout = MessageLayoutOptions::OverwriteGame,
          .TitleKey = title,
          .MessageKey = message,
          .IconKey = Icons::Notes,
          .Buttons = {Answer(Text::YES, loadingScreenOnYes, std::move(onYesCallback)),
                      Answer(Text::NO, loadingScreenOnNo, std::move(onNoCallback))}});
}

// Yes runs onNewGame as it is, without closing the dialog or touching the camera, so the callback
// has to deal with both if it needs to.
void SudokuStore::ShowOverwritePopup(Callback onNewGame)
{
    const auto cancel = [] {
        GameSceneElements::Instance().ControlCameraBool(Macros::BOOL_SELECTION, false);
        CloseMessage();
    };
    Show({.Layout = MessageLayoutOptions::OverwriteGame,
          .TitleKey = Text::NEW_GAME,
          .MessageKey = Text::POPUP_OVERWRITE_GAME_MESSAGE,
          .IconKey = Icons::Submit,
          .Buttons = {{std::move(onNewGame), Text::YES}, {cancel, Text::CANCEL}}});
}

// Continue and new game go straight to the caller's callbacks, which must see to the dialog
// themselves. Only cancel closes it here.
void SudokuStore::ShowOverwriteDailyPopup(Callback onContinueGame, Callback onNewGame)
{
    Show({.Layout = MessageLayoutOptions::ContinueDaily,
          .TitleKey = Text::CONTINUE_GAME,
          .MessageKey = Text::POPUP_OVERWRITE_DAILY_MESSAGE,
          .IconKey = Icons::Submit,
          .Buttons = {{std::move(onContinueGame), Text::CONTINUE},
                      {std::move(onNewGame), Text::NEW_GAME},
                      {CloseMessage, Text::CANCEL}}});
}

// A positive count picks the error-limit text and is passed along as its argument, so 3 gives "3".
// Zero or less picks the full-board text without arguments; OnPuzzleFailed passes -1 for that
// case.
void SudokuStore::ShowGameOverPopup(int errors)
{
    const auto restart = [] { SKDispatcher::Instance().Dispatch(RestartPuzzleEvent{}); };
    // Restart goes through Answer, so the dialog is told to close before the event is dispatched.
    // The second chance leaves it open until the ad has ended one way or the other.
    Show({.Layout = MessageLayoutOptions::GameOverAd,
          .TitleKey = Text::DEFEAT_TITLE,
          .MessageKey = errors > 0 ? Text::DEFEAT_ERROR_LIMIT_DESC : Text::DEFEAT_BOARD_FULL,
          .MessageArgs = errors > 0 ? std::vector{std::to_string(errors)} : std::vector<std::string>{},
          .IconKey = Icons::Restart,
          .Buttons = {{[this] { OnSecondChance(); }, Text::SECOND_CHANCE}, Answer(Text::RESTART, false, restart)}});
}

// Without an ad, the message is queued while the game-over dialog is left unclosed, and the defeat
// stands. With one, the outcome of the ad decides between playing on and going home.
void SudokuStore::OnSecondChance()
{
    if (!HasRewardedAd()) {
        AnalyticsManager::Instance().LogRewardedCanceled();
        ShowGenericMessagePopup(Text::NO_ADS, Text::NO_AD_AVAILABLE);
        return;
    }

    const auto carryOn = [] {
        AnalyticsManager::Instance().LogShowRewardedContinueGame();
        CloseMessage();
        SKDispatcher::Instance().Dispatch(ResetPuzzleDefeatEvent{});
    };
    // Breaking off the ad has a price here, unlike in the hint dialogs, where it is merely logged:
    // the puzzle is exited and the player is sent home.
    const auto giveUp = [this] {
        AnalyticsManager::Instance().LogRewardedCanceled();
        BoardManager::Instance().ExitPuzzle({}, BoardManager::UsualExitDelay);
        LeaveGameForHome();
    };
    AdsHelper::ShowRewarded(carryOn, giveUp);
}

// The amount is read once, as the dialog opens, and captured. An update of the remote
// configuration meanwhile cannot make the payment differ from the number on the button.
void SudokuStore::ShowNoHintsPopup()
{
    const int32_t hints = ConfigData_.AdHintReceived;
    // Availability is checked at the press, because this dialog also opens when no ad is ready.
    // The player then gets the message that there is none.
    const auto watch = [this, hints] {
        if (HasRewardedAd())
            WatchAdForHints(hints);
        else
            ShowGenericMessagePopup(Text::NO_ADS, Text::NO_AD_AVAILABLE);
    };
    Show({.Layout = MessageLayoutOptions::NoHintsAd,
          .TitleKey = Text::NO_HINTS,
          .MessageKey = Text::NO_HINTS_DESC,
          .IconKey = Icons::Light,
          .Buttons = {WatchAdButton(hints, watch), {CloseMessage, Text::CANCEL}}});
}

// Makes the offer only if an ad is ready now. False tells the caller that nothing was queued.
bool SudokuStore::ShowExtraHintsPopup()
{
    if (!HasRewardedAd())
        return false;
    const int32_t hints = ConfigData_.ExtraHints.HintsPerCompleted;
    // The ad that was ready when the dialog opened may be gone by the time of the press. The press
    // then does nothing, and the dialog stays open.
    const auto watch = [this, hints] {
        if (HasRewardedAd())
            WatchAdForHints(hints);
    };
    Show({.Layout = MessageLayoutOptions::ExtraHints,
          .TitleKey = Text::EXTRA_HINTS,
          .MessageKey = Text::EXTRA_HINTS_DESC,
          .MessageArgs = {std::to_string(hints)},
          .IconKey = Icons::Light,
          .Buttons = {WatchAdButton(hints, watch), {CloseMessage, Text::NO_THANKS}}});
    return true;
}

// Pays and closes the dialog in the reward callback only. The other two outcomes just report, so
// the dialog stays and the player can try again or decline.
void SudokuStore::WatchAdForHints(int32_t amount)
{
    const auto pay = [this, amount] {
        GetHintsFromAd(amount);
        CloseMessage();
    };
    AdsHelper::ShowRewarded(pay, ReportNoReward("[AdsManager] Rewarded cancelled!"),
                            ReportNoReward("[AdsManager] No rewarded available"));
}

// The hints are added with or without a current puzzle. Only the telemetry needs one, and
// CurrentPuzzle may return null.
void SudokuStore::GetHintsFromAd(int32_t amount)
{
    HintData_.AddHints(amount);
    if (const auto puzzle = CurrentPuzzle())
        GameTelemetry::LogHintsFromAd(*puzzle);
}

// The hints are added before the event goes out, so a listener that reads the total finds the gift
// already in it.
void SudokuStore::CollectDaily(int32_t amount)
{
    HintData_.AddHints(amount);
    EmitChanges(DailyGiftCollectedEvent{});
    // The hints are on disk already, so a run that is killed would otherwise offer the gift again.
    Save();
}

// Returns without waiting for the hint screen. Work that depends on the screen being closed
// belongs in onComplete, which may be empty.
void SudokuStore::UseHint(Callback onComplete)
{
    RunRoutine(UseHintRoutine(std::move(onComplete)));
}

// The callback is taken by value because the coroutine outlives the call that started it. A
// reference could dangle by the time the screen has closed.
Routine SudokuStore::UseHintRoutine(Callback onComplete)
{
    UIManager::Instance().QueuePush(UI::ScreenIDs::HINT_SCREEN);
    // The push is only queued, so a wait for the screen to be absent could end before it had even
    // appeared. Hence the wait covers both its showing and its going.
    co_await UIManager::Instance().WaitUntilShownAndGone(UI::ScreenIDs::HINT_SCREEN);
    if (onComplete)
        onComplete();
}

} // namespace Brevanto::Sudoku
