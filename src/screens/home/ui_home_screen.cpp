/*
 * Shows the main menu from what `SudokuStore` holds, and turns taps into queued screens or
 * dispatched events. The tap handlers are free functions without state; most go through `Open`,
 * which logs the tap and queues the push. Pushes, focus changes and events each redo the parts of
 * the menu that may have gone stale. The gift's state lives in two config values, `DailyTimer` and
 * `DailyGiftCollected`: `ControlDailyButton` brings them into agreement and starts
 * `UpdateTimerRoutine`, which calls it back when the countdown runs out.
 */
#include "screens/home/ui_home_screen.h"

#include "engine/routines/scheduler.h"
#include "engine/scene/scene_object.h"
#include "foundation/analytics/analytics_manager.h"
#include "foundation/essentials/button_ext.h"
#include "foundation/essentials/macros.h"
#include "foundation/essentials/utilities/text.h"
#include "foundation/localization/localization_manager.h"
#include "foundation/localization/localized_text.h"
#include "foundation/screens/ui_manager.h"
#include "game/scene/game_scene_elements.h"
#include "game/store/sudoku_store.h"
#include "model/events/menu_events.h"
#include "model/puzzle/sudoku_puzzle.h"
#include "platform/clock.h"
#include "screens/daily/date_texts.h"
#include "screens/settings/settings_tab.h"
#include "services/audio/audio_manager.h"
#include "theming/theme_manager.h"

namespace Brevanto::Sudoku::UI {

using Analytics::AnalyticsManager;
using HomeButton = AnalyticsManager::HOME_BUTTONS;
using Text = LocalizationKeyEnum;
using enum FontKeyEnum;
using namespace ScreenIDs;

namespace {

/// The gift's timer while no countdown is set: the last moment of the year 9999.
constexpr Ticks NoCountdown{3'155'378'975'999'999'999};

SudokuStore& Store()
{
    return *SudokuStore::Instance();
}

// The day on the card need not be today: it is the date of the daily puzzle that the manager
// reports as the first available. The card's texts, its button and the event that the button sends
// all take the day from here.
Ticks CardDay()
{
    return Store().DailyPuzzleManager().GetFirstAvailableDaily().Date();
}

bool IsCardDayInProgress()
{
    return Store().DailyPuzzleManager().IsPuzzleInProgress(CardDay());
}

// Zero or negative once the moment in `DailyTimer` has come. While `NoCountdown` is set the result
// is thousands of years, so an unset timer does not look like one that has run out.
TickSpan TimeUntilGift()
{
    return Store().ConfigData().DailyTimer - Platform::Clock::Current().Now();
}

void Open(HomeButton button, const ScreenID& screen, ScreenData data = {})
{
    AnalyticsManager::Instance().LogHomeButton(button);
    UIManager::Instance().QueuePush(screen, std::move(data));
}

void OnDailyGiftButton()
{
    Open(HomeButton::DAILY_GIFT, DAILY_GIFT_SCREEN);
}

void OnTrophiesButton()
{
    Open(HomeButton::TROPHIES, TROPHIES_SCREEN);
}

void OnStatisticsButton()
{
    Open(HomeButton::STATISTICS, STATISTICS_SCREEN);
}

void OnDailyButton()
{
    Open(HomeButton::DAILY, DAILY_CHALLENGE_SCREEN);
}

void OnSettingsButton()
{
    Open(HomeButton::SETTINGS, SETTINGS_SCREEN, ScreenData().Add(Macros::DATA_ID, Settings_Tab::Settings));
}

void OnNewGameButton()
{
    GameSceneElements::Instance().ControlCameraBool(Macros::BOOL_SELECTION, true);
    Open(HomeButton::NEW_GAME, DIFFICULTY_SCREEN);
}

void OnContinueGameButton()
{
    AnalyticsManager::Instance().LogHomeButton(HomeButton::CONTINUE_GAME);
    SKDispatcher::Instance().Dispatch(ContinueRandomEvent{});
}

// Whether to resume or to start is tested again at the tap, not taken from the button's caption.
void OnDailyChallengeButton()
{
    AnalyticsManager::Instance().LogPlayDailyFromHome();
    if (IsCardDayInProgress())
        SKDispatcher::Instance().Dispatch(ContinueDailyEvent(CardDay()));
    else
        SKDispatcher::Instance().Dispatch(StartDailyEvent(CardDay()));
}

} // namespace

REGISTER_COMPONENT(UIHomeScreen);

void UIHomeScreen::Describe(Fields& fields)
{
    UIScreen::Describe(fields);
    fields("NameSecondary", NameSecondary)("Slogan", Slogan)("HomeAnimationHelper", HomeAnimationHelper);
    fields("DailyGiftButton", DailyGiftButton);
    fields("DailyGiftTimerContainer", DailyGiftTimerContainer)("DailyGiftTimer", DailyGiftTimer);
    fields("IconMonthText", IconMonthText)("IconDayText", IconDayText);
    fields("CardDateText", CardDateText)("CardText", CardText)("DailyChallengeButton", DailyChallengeButton);
    fields("ContinueGameButton", ContinueGameButton)("ContinueGameContainer", ContinueGameContainer);
    fields("ContinueGameIconMain", ContinueGameIconMain)("ContinueGameIconShadow", ContinueGameIconShadow);
    fields("ContinueGameText", ContinueGameText)("NewGameButton", NewGameButton);
    fields("TrophiesText", TrophiesText)("TrophiesButton", TrophiesButton);
    fields("StatisticsText", StatisticsText)("StatisticsButton", StatisticsButton);
    fields("DailyText", DailyText)("DailyButton", DailyButton);
    fields("SettingsText", SettingsText)("SettingsButton", SettingsButton);
}

void UIHomeScreen::OnSetup()
{
    using Quorrel::ButtonExt::AddOnClickListener;
    AddOnClickListener(DailyGiftButton, OnDailyGiftButton);
    // Only a first caption: `OnPush` chooses between play and continue every time the menu is
    // pushed.
    DailyChallengeButton->Initialize(Text::PLAY, BOLD_SHADOW);
    DailyChallengeButton->AddOnClickListener(OnDailyChallengeButton);
    ContinueGameButton->Initialize(Text::CONTINUE, SHADOW);
    ContinueGameButton->AddOnClickListener(OnContinueGameButton);
    NewGameButton->Initialize(Text::NEW_GAME, SHADOW);
    NewGameButton->AddOnClickListener(OnNewGameButton);
    AddOnClickListener(TrophiesButton, OnTrophiesButton);
    AddOnClickListener(StatisticsButton, OnStatisticsButton);
    AddOnClickListener(DailyButton, OnDailyButton);
    AddOnClickListener(SettingsButton, OnSettingsButton);
}

void UIHomeScreen::OnPush(const Data&)
{
    GameSceneElements::Instance().RefreshThemes();
    OnRefresh();
    Store().InGameMode = false;
    ControlDailyButton();
    DailyChallengeButton->SetInteractable(true);
    // The card's puzzle may have been started since the last push, so the caption cannot be kept
    // from `OnSetup`.
    DailyChallengeButton->Initialize(IsCardDayInProgress() ? Text::CONTINUE : Text::PLAY, BOLD_SHADOW);
    // Behind the loading screen the entrance waits for `OnLoadingFocusLost`, so the animated parts
    // start out transparent. An object that has no `CanvasGroup` gets one here.
    if (UIManager::Instance().UseLoadingScreen) {
        for (const auto& helper : AnimationHelper)
            helper->Object().GetOrAdd<CanvasGroup>().SetAlpha(0);
    }
    ControlContinueButton();
    SetupStrings();
    PushFinished();
}

void UIHomeScreen::OnFocus(const OtherScreen& oldScreen)
{
    Audio::AudioManager::Instance().PlayMusic(Audio::MusicKeysEnum::HomeProfile);
    UIScreen::OnFocus(oldScreen);
    // The gift may have been collected, or its time may have come, while another screen had the
    // focus. The call also restarts the countdown.
    ControlDailyButton();
    // The card's text holds a colour and words, and either may have been changed in the settings.
    ControlContinueButton();
    AnimateFocus(true, oldScreen);
}

void UIHomeScreen::OnFocusLost(const OtherScreen& oldScreen)
{
    UIScreen::OnFocusLost(oldScreen);
    AnimateFocus(false, oldScreen);
}

// The screen on the other side decides what moves. With none, or with the difficulty window, only
// the layout's clip plays: 0 on gaining the focus, 1 on losing it. For the two message screens
// nothing plays, so the menu stays as it is. Any other screen gets the full animation.
void UIHomeScreen::AnimateFocus(bool gained, const OtherScreen& other)
{
    if (!other || other == DIFFICULTY_SCREEN)
        HomeAnimationHelper->PlayClip(gained ? 0 : 1);
    else if (other != MESSAGE_SCREEN && other != QUICK_MESSAGE_SCREEN)
        PlayAnimation(gained);
}

// Plays both the screen's own animation and the layout's clip, where `AnimateFocus` plays one or
// the other.
void UIHomeScreen::OnLoadingFocusLost()
{
    PlayAnimation(true);
    HomeAnimationHelper->PlayClip(0);
}

void UIHomeScreen::Refresh(const IFluxEvent* fluxEvent)
{
    const bool collected = EventAs<DailyGiftCollectedEvent>(fluxEvent);
    if (EventAs<LanguageChangedEvent>(fluxEvent)) {
        SetupStrings();
    } else if (collected || EventAs<EnabledDailyGiftDebugEvent>(fluxEvent)) {
        // One assignment serves both events: `collected` is true for a collected gift and false
        // for the debug event, which makes the gift available again. The flag must be set before
        // `ControlDailyButton`, which reads it to choose between the button and the countdown.
        Store().ConfigData().DailyGiftCollected = collected;
        ControlDailyButton();
    }
}

void UIHomeScreen::EnabledDailyGift()
{
    SKDispatcher::Instance().Dispatch(EnabledDailyGiftDebugEvent{});
}

void UIHomeScreen::SetupStrings()
{
    // Read once, so that the icon's month and day and the card's date all speak of the same day.
    const Ticks day = CardDay();
    const Text month = SudokuStore::GetMonthKey(day.Month());
    const std::string dayNumber = std::to_string(day.Day());

    SetLocalizedText(Slogan, Text::GAME_SLOGAN, ROBOTO_BOLD);
    SetLocalizedText(IconMonthText, month, ROBOTO);
    SetLocalizedTextLiteral(IconDayText, dayNumber, ROBOTO);
    SetLocalizedTextLiteral(CardDateText, DayAndMonth(day), ROBOTO_LIGHT_SHADOW);
    SetLocalizedText(CardText, Text::DAILY_CHALLENGE, HEAVY);
    // When the card offers a puzzle of another day, its caption is hidden and the date stands
    // without it.
    CardText->Object().SetActive(day == Platform::Clock::Current().Today());
    SetLocalizedText(TrophiesText, Text::TROPHIES, HEAVY);
    SetLocalizedText(StatisticsText, Text::STATISTICS, HEAVY);
    SetLocalizedText(DailyText, Text::DAILY, HEAVY);
    SetLocalizedText(SettingsText, Text::SETTINGS_TITLE, HEAVY);
}

void UIHomeScreen::ControlContinueButton()
{
    const std::shared_ptr<SudokuPuzzle> puzzle = Store().RandomPuzzleManager().SudokuPuzzle();
    // No puzzle and a puzzle in any state other than playing are treated alike: the container is
    // hidden and the texts and icons are left as they were. Past the return below, `puzzle` is not
    // null.
    const bool playing = puzzle && puzzle->ProgressState == PuzzleProgressState::Playing;
    ContinueGameContainer->SetActive(playing);
    if (!playing)
        return;

    const std::string color = ThemeManager::Instance().GetColorCode(Themes::ThemeColoursEnum::Month_Color);
    const std::string level =
        LocalizationManager::Instance()->GetTextValue(SudokuStore::GetDifficultyKey(puzzle->Difficulty));
    // Seconds are padded to two digits and minutes are not carried into hours: 65 seconds give
    // 1:05, and 3725 give 62:05.
    const std::string text = Format("<color={0}>{1}</color> {2}:{3:00}", color, level, puzzle->ElapsedSeconds / 60,
                                    puzzle->ElapsedSeconds % 60);
    SetLocalizedTextLiteral(ContinueGameText, text, ROBOTO_BOLD, {.ToUpper = true});

    const GameSceneElements& scene = GameSceneElements::Instance();
    // Both tables are looked up by difficulty, so a new difficulty needs an entry in each.
    ContinueGameIconMain->SetSprite(scene.DifficultyIconMainOptions().At(puzzle->Difficulty));
    ContinueGameIconShadow->SetSprite(scene.DifficultyIconShadowOptions().At(puzzle->Difficulty));
}

// Works in a fixed order: release a gift whose time has come, show the button or the timer to
// match, then start the countdown if the timer can be seen. It can be called at any time, since a
// countdown that is already set keeps its end.
void UIHomeScreen::ControlDailyButton()
{
    ConfigData& config = Store().ConfigData();
    if (TimeUntilGift() <= TickSpan::zero()) {
        // The past moment must not stay in the config. If it did, the next collected gift would
        // meet this same test and be released at once.
        config.DailyTimer = NoCountdown;
        config.DailyGiftCollected = false;
    }
    DailyGiftButton->SetInteractable(!config.DailyGiftCollected);
    SetActive(DailyGiftTimerContainer, config.DailyGiftCollected);

    // Stopped before the early return, so that a hidden timer leaves no routine behind and
    // repeated calls do not leave several running.
    DailyTimerHandle_.Kill();
    // The container was just switched by the collected flag, but a hidden parent also ends the
    // work here. A new countdown then gets its end only when a later call finds the container
    // visible.
    if (!DailyGiftTimerContainer || !DailyGiftTimerContainer->IsActiveInHierarchy())
        return;
    // A gift that was just collected has no end set yet, so it gets the next midnight: collected
    // at 15:00, it counts down nine hours. An end that is already set is left alone, or every
    // change of focus would move it.
    if (config.DailyTimer >= NoCountdown)
        config.DailyTimer = Platform::Clock::Current().Today().AddDays(1);
    DailyTimerHandle_ = RunRoutine(UpdateTimerRoutine());
}

// The remaining time is worked out from the clock in every frame and not counted down, so slow or
// skipped frames add no error.
Routine UIHomeScreen::UpdateTimerRoutine()
{
    while (Store().ConfigData().DailyGiftCollected) {
        const TickSpan remaining = TimeUntilGift();
        if (remaining <= TickSpan::zero()) {
            // This call kills the handle of this very routine, so nothing may follow it but the
            // return. It also releases the gift and hides the timer.
            ControlDailyButton();
            co_return;
        }
        DailyGiftTimer->SetText(Utilities::FormatTimeSpanLimited(remaining));
        co_await NextFrame{};
    }
}

} // namespace Brevanto::Sudoku::UI
