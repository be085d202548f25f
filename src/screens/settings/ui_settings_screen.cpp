/*
 * Connects the settings screen's buttons, tabs and switches, and brings them up to date at each
 * push. OnSetup attaches the listeners and leaves both tab panels inactive. OnPush then takes the
 * tab from its data and applies the stored switches. The texts all go through SetupStrings, which
 * runs at a refresh and on a language change, so the theme, the language and the ad's reward are
 * read again each time.
 */
#include "screens/settings/ui_settings_screen.h"

#include "foundation/analytics/analytics_manager.h"
#include "foundation/essentials/macros.h"
#include "foundation/essentials/utilities/contact.h"
#include "foundation/localization/localization_manager.h"
#include "foundation/screens/ui_manager.h"
#include "game/store/sudoku_store.h"
#include "platform/device_info.h"
#include "screens/settings/tutorial_replay.h"
#include "services/ads/ads_helper.h"
#include "services/ads/ads_manager.h"
#include "services/audio/audio_manager.h"
#include "services/rating/app_rater_helper.h"
#include "theming/theme_manager.h"

namespace Brevanto::Sudoku::UI {

REGISTER_COMPONENT(UISettingsScreen);

namespace {

constexpr int TapsForEasterEgg = 7;

// Pushes nothing itself but returns a handler that does so at a click, with its own copy of the
// screen's ID.
std::function<void()> Opens(ScreenID screen)
{
    return [screen] { UIManager::Instance().QueuePush(screen); };
}

void OnContactUsButton()
{
    Utilities::ContactUs(Platform::DeviceInfo::ProductName, SudokuStore::Instance()->ConfigData().CurrentLanguage);
    Analytics::AnalyticsManager::Instance().LogContactUs();
}

void OnPrivacyPolicyButton()
{
    Utilities::PrivacyPolicy();
    Analytics::AnalyticsManager::Instance().LogPrivacy();
}

} // namespace

void UISettingsScreen::Describe(Fields& fields)
{
    UIScreen::Describe(fields);
    fields("PlaceholderScreenTime", PlaceholderScreenTime)("ToggleSwitchSpeed", ToggleSwitchSpeed);
    fields("SettingsContainer", SettingsContainer)("StoreContainer", StoreContainer);
    fields("PlaceholderContainer", PlaceholderContainer)("SettingsTab", SettingsTab)("StoreTab", StoreTab);
    fields("SettingsHeader", SettingsHeader)("SettingsScroll", SettingsScroll);
    // The switches' fields come from their table, so a new switch needs no line here.
    DescribeSwitches(fields);
    fields("ThemesButton", ThemesButton)("ThemesText", ThemesText);
    fields("LanguageButton", LanguageButton)("LanguageText", LanguageText);
    fields("RateAppButton", RateAppButton)("TutorialButton", TutorialButton)("MoreGamesButton", MoreGamesButton);
    fields("ContactUsButton", ContactUsButton)("PrivacyPolicyButton", PrivacyPolicyButton)("VersionText", VersionText);
    fields("ErrorLimitSlider", ErrorLimitSlider)("ErrorLimitText", ErrorLimitText);
    fields("ErrorLimitContainer", ErrorLimitContainer)("ExtraInfoContainer", ExtraInfoContainer);
    fields("ExtraEffectsContainer", ExtraEffectsContainer);
    fields("StoreHeader", StoreHeader)("WatchAdButton", WatchAdButton)("EasterEgg", EasterEgg);
}

void UISettingsScreen::OnSetup()
{
    SettingsTab->AddOnClickListener([this] { OnTabButton(Settings_Tab::Settings, false); });
    StoreTab->AddOnClickListener([this] { OnTabButton(Settings_Tab::Store, false); });
    HidePanel(PlaceholderContainer);
    SetupSwitches();
    SetupButtons();
    SetupEasterEgg();
    // Shapes the many captions now, which is behind the splash, rather than in the frame of the first push.
    RebuildLayout(Object());
    // The panels are switched off only after the layout has been built, and ShowPanel activates
    // the one that is wanted.
    SetActive(SettingsContainer, false);
    SetActive(StoreContainer, false);
}

void UISettingsScreen::SetupButtons()
{
    using enum LocalizationKeyEnum;
    const auto setup = [](const Ref<TextButton>& button, LocalizationKeyEnum title, std::function<void()> onClick) {
        button->Initialize(title, FontKeyEnum::SHADOW);
        button->AddOnClickListener(std::move(onClick));
    };
    setup(ThemesButton, THEME_TITLE, Opens(ScreenIDs::THEME_SCREEN));
    setup(LanguageButton, LANGUAGE, Opens(ScreenIDs::LANGUAGE_SCREEN));
    setup(RateAppButton, RATE_APP, AppRaterHelper::ShowAppRater);
    setup(TutorialButton, TUTORIAL, ReplayTutorial);
    setup(MoreGamesButton, MORE_GAMES, Opens(ScreenIDs::MORE_GAMES_SCREEN));
    setup(ContactUsButton, CONTACT_US, OnContactUsButton);
    setup(PrivacyPolicyButton, PRIVACY_POLICY, OnPrivacyPolicyButton);
    // Gets just its listener here. Its captions include the reward, so SetupStrings sets them.
    WatchAdButton->AddOnClickListener([this] { OnWatchAdButton(); });
}

void UISettingsScreen::SetupEasterEgg()
{
    // The version is a plain label, so it is given a button, if it has none, to make it count
    // clicks.
    VersionText->Object().GetOrAdd<Button>().OnClick.Connect(*this, [this] { OnVersionClick(); });
}

void UISettingsScreen::OnPush(const Data& data)
{
    Audio::AudioManager::Instance().PlayMusic(Audio::MusicKeysEnum::HomeProfile);
    // The slider gets its first value before its listener is connected, so OnErrorLimitChanged
    // does not write this text at setup.
    ErrorLimitText->SetText(std::to_string(SudokuStore::Instance()->SettingsData().ErrorLimitCount));
    // Lets the first move of the slider after this push bring up the message again.
    ShownWarningErrorPrompt_ = false;

    // A push that names no tab opens the settings.
    CurrentTab_ = data.TryGet<Settings_Tab>(Macros::DATA_ID).value_or(Settings_Tab::Settings);
    SetupTabs();
    // The stored values may have changed since the last push, so each one applies them anew.
    ApplySwitches();
    if (SettingsScroll)
        SettingsScroll->SetNormalizedPosition(Axis::Vertical, 1);
    PushFinished();
}

void UISettingsScreen::OnFocus(const OtherScreen& oldScreen)
{
    UIScreen::OnFocus(oldScreen);
    // Clicks on the version add up only within one stay on the screen: five before opening another
    // screen and two after coming back do not make seven.
    VersionClickCount_ = 0;
}

// OnTabButton calls this too, so a change of tab also writes the texts again.
void UISettingsScreen::OnRefresh()
{
    UIScreen::OnRefresh();
    SetupStrings();
}

void UISettingsScreen::Refresh(const IFluxEvent* fluxEvent)
{
    if (EventAs<LanguageChangedEvent>(fluxEvent))
        SetupStrings();
}

void UISettingsScreen::SetupStrings()
{
    using enum LocalizationKeyEnum;
    const ConfigData& config = SudokuStore::Instance()->ConfigData();

    SettingsHeader->SetupTitle(SETTINGS_TITLE, FontKeyEnum::LIGHT_SHADOW);
    SettingsHeader->SetupSubtitle(SETTINGS_SUBTITLE, FontKeyEnum::ROBOTO);
    SetLocalizedText(VersionText, VERSION, FontKeyEnum::ROBOTO,
                     {.Capitalized = true, .Args = {Platform::DeviceInfo::Current().AppVersion()}});
    SetLocalizedText(ThemesText, ThemeManager::Instance().GetCurrentThemeLocalizedKey(), FontKeyEnum::BOLD_SHADOW);
    for (const auto& [code, name] : LocalizationManager::Instance()->GetSupportedLanguages()) {
        // Compares codes but shows the name. If no supported language has the current code, the
        // label keeps the text it had.
        if (code == config.CurrentLanguage)
            SetLocalizedTextLiteral(LanguageText, name, FontKeyEnum::BOLD_SHADOW);
    }

    StoreHeader->SetupTitle(STORE_TITLE, FontKeyEnum::LIGHT_SHADOW, true);
    StoreHeader->SetupSubtitle(STORE_SUBTITLE, FontKeyEnum::ROBOTO);
    // The screen is cached, and the reward may change with the remote values.
    WatchAdButton->Initialize(IAP_WATCH_AD, FontKeyEnum::BOLD_SHADOW, IAP_HINTS, FontKeyEnum::ROBOTO_BOLD_OUTLINE, {},
                              {std::to_string(config.AdHintReceived)});
}

void UISettingsScreen::OnWatchAdButton()
{
    // Asked before anything is shown, so that a player without an ad on offer gets a message, not
    // a click with no answer.
    if (!Quorrel::Ads::AdsManager::Instance().HasRewarded()) {
        SudokuStore::Instance()->ShowGenericMessagePopup(LocalizationKeyEnum::NO_ADS,
                                                         LocalizationKeyEnum::NO_AD_AVAILABLE);
        return;
    }

    // The ad may outlast the screen, so the handler holds a Ref and tests it. The hints are
    // granted either way, and only the closing depends on the screen.
    const auto pay = [screen = Ref(this)] {
        SudokuStore::Instance()->GetHintsFromAd();
        if (screen)
            screen->OnCloseButton();
    };
    // Serves as both of the other callbacks, so either way of ending without a reward is logged as
    // a cancelled one.
    const auto reportNoReward = [] { Analytics::AnalyticsManager::Instance().LogRewardedCanceled(); };
    AdsHelper::ShowRewarded(pay, reportNoReward, reportNoReward);
}

void UISettingsScreen::OnVersionClick()
{
    // The first six clicks only count. The seventh starts the count again at zero and creates the
    // object, so another one takes seven more.
    if (++VersionClickCount_ < TapsForEasterEgg)
        return;
    VersionClickCount_ = 0;
    EasterEgg.Instantiate(&VersionText->Object());
}

} // namespace Brevanto::Sudoku::UI
