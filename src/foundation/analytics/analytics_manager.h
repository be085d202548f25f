// The hub that every analytics event goes through, with its catalogue: one operation for each thing that can happen.

#pragma once

#include "foundation/analytics/analytics_logger.h"
#include "foundation/analytics/analytics_vocabulary.h"
#include "foundation/essentials/manager.h"

namespace Brevanto::Analytics {

// Gives game code one typed operation per event and passes each to the configured loggers. The
// names come from the inherited vocabulary, so callers don't spell out event strings. One-line
// operations call `Log` or `LogEvent` here, and those that choose between events or send several
// parameters are defined in the source file. No counts or state are kept, so deciding when an
// event is due, and not sending it twice, is up to the caller.
class AnalyticsManager final : public Manager<AnalyticsManager>, public AnalyticsVocabulary {
public:
    static constexpr Quorrel::Essentials::TemplateAttribute Attribute{.Persistent = true};

    using Text = std::string_view;

    /// The back ends, in the order that they hear each event.
    std::vector<Ref<AnalyticsLogger>> loggers;

    // The loggers come from authored data; with an empty list events go nowhere and nothing fails.
    void Describe(Fields& fields) override { fields("loggers", loggers); }

    // Calls the loggers' own `LogScreen`, which the social-network logger ignores. The overload
    // for enums further down sends an ordinary `EVENT_SCREENS` event instead, which reaches both
    // kinds of logger.
    void LogScreen(Text screen);
    // Kept apart from the overload below, so loggers can tell an event without parameters from one
    // with a list.
    void LogEvent(Name name);
    void LogEvent(Name name, const LoggerParameters& parameters);

    // The app and the player
    void LogScheduledPush(PUSH_TYPE type) { Log(EVENT_SCHEDULED_PUSH, {PARAM_TYPE, NameOf(type)}); }
    // Enum values travel as text: `CONTINUE_DAILY` is sent as type "CONTINUE_DAILY", not as 1.
    void LogOpenAppViaPush(PUSH_TYPE type) { Log(EVENT_OPEN_VIA_PUSH, {PARAM_TYPE, NameOf(type)}); }
    // The sessions are not counted here; the caller reports the milestone when it is reached. The
    // same goes for the wins below.
    void Log10Sessions() { LogEvent(EVENT_10_SESSIONS); }
    void LogCompleted3Wins() { LogEvent(EVENT_3_WINS); }
    void LogCompleted6Wins() { LogEvent(EVENT_6_WINS); }
    void LogCompleted10Wins() { LogEvent(EVENT_10_WINS); }
    void LogConnectionStatus(bool online)
    {
        Log(EVENT_CONNECTION_STATUS, {PARAM_VALUE, online ? "ONLINE" : "OFFLINE"});
    }
    // The answer is passed on as given, so its wording is set by the caller.
    void LogIDFA(Text answer) { Log(EVENT_IDFA, {PARAM_VALUE, answer}); }
    // The amount goes under "value" and the type under "virtual_currency_name".
    void LogCurrencyEarned(int32_t ammount, Text type);

    // Games
    void LogRandomGame(Text difficulty) { Log(EVENT_RANDOM_GAME, {PARAM_DIFFICULTY, difficulty}); }
    void LogRandomGameContinued() { LogEvent(EVENT_RANDOM_GAME_CONTINUED); }
    // The date is sent as the caller wrote it. Starting, continuing, hints and results should use
    // one format, or the same day splits into several values in reports.
    void LogDailyStarted(Text date) { Log(EVENT_START_DAILY, {PARAM_DAY, date}); }
    void LogDailyContinued(Text date) { Log(EVENT_CONTINUE_DAILY, {PARAM_DAY, date}); }
    // Sends the threshold as a number, where `LogRandomGame` sends the difficulty as text.
    void LogDifficultySelected(float threshold) { Log(EVENT_DIFFICULTY_SELECTED, {PARAM_VALUE, threshold}); }
    // The level goes under the general "id", not under "level_id".
    void LogCampaignLevelStarted(int32_t level) { Log(EVENT_START_CAMPAIGN_LEVEL, {PARAM_ID, level}); }
    void LogCampaignLevelContinued(int32_t level) { Log(EVENT_CONTINUE_CAMPAIGN_LEVEL, {PARAM_ID, level}); }
    void LogHintDaily(Text date) { Log(EVENT_HINT_DAILY_USED, {PARAM_DAY, date}); }
    void LogHintRandom(Text difficulty) { Log(EVENT_HINT_RANDOM_USED, {PARAM_DIFFICULTY, difficulty}); }
    // Records the mode in which the hint was earned; the rewarded ad itself is reported by the
    // `LogShowRewarded` operations.
    void LogHintGainedViaAd(GAME_MODE mode) { Log(EVENT_HINT_GAINED, {PARAM_GAME_MODE, NameOf(mode)}); }
    void LogAutoComplete() { LogEvent(EVENT_AUTOCOMPLETE); }
    // The flag becomes the origin: "FIRST_SESSION" when true, "SETTINGS" when false.
    void LogOnBoarding(bool firstSession);
    // Pass both texts whatever the mode: random games use the difficulty, daily ones the date, and
    // the one not needed is ignored.
    void LogPuzzleSolved(GAME_MODE mode, Text difficulty, Text date);
    // Independent of `LogPuzzleSolved`: neither calls the other, so calling both records two
    // events for one puzzle.
    void LogPuzzleSolvedWithMission(bool completedMission, Text difficulty);
    void LogPuzzleLost(GAME_MODE mode, Text difficulty, Text date);
    // True picks the mission without errors, false the timed one.
    void LogMissionStarted(bool errorMission);
    void LogMissionCompleted(bool errorMission);

    // Ads
    void LogShowRewardedHintDaily() { LogRewarded(EVENT_REWARDED_HINT_DAILY); }
    // Like the other `LogShowRewarded` operations, this sends the common success event as well as
    // its own, so it belongs after the reward and not when the ad opens.
    void LogShowRewardedHintRandom() { LogRewarded(EVENT_REWARDED_HINT_RANDOM); }
    void LogShowRewardedBuyHints() { LogRewarded(EVENT_REWARDED_BUY_HINTS); }
    void LogShowRewardedContinueGame() { LogRewarded(EVENT_REWARDED_CONTINUE_GAME); }
    // Sends the failure event alone, without saying which placement it was.
    void LogRewardedCanceled() { LogEvent(EVENT_REWARDED_FAILED); }
    void LogShowInterstitial() { LogEvent(EVENT_INTERSTITIAL); }
    void LogInterstitialFail() { LogEvent(EVENT_INTERSTITIAL_FAILED); }
    // Banners share the general ad event and are told apart by type "BANNER", while interstitials
    // have events of their own.
    void LogShowBanner() { Log(EVENT_AD, {PARAM_TYPE, NameOf(ADS::BANNER)}); }
    /// `adValue` is in millionths of the currency.
    void LogLTV(int64_t adValue, Text currencyCode, int32_t precision, Text adUnit, Text network);

    // Screens
    void LogScreen(NamedEnum auto screen) { Log(EVENT_SCREENS, {PARAM_ID, NameOf(screen)}); }
    // `TROPHIES`, for example, is sent as id "TROPHIES".
    void LogHomeButton(HOME_BUTTONS button) { Log(EVENT_HOME_BUTTON, {PARAM_ID, NameOf(button)}); }
    // This, the next and `LogPlayDaily` are three separate events; none of them sends another.
    void LogPlayDailyFromTrophies() { LogEvent(EVENT_PLAY_DAILY_FROM_TROPHIES); }
    void LogPlayDailyFromHome() { LogEvent(EVENT_PLAY_DAILY_FROM_HOME); }
    void LogPlayDaily() { LogEvent(EVENT_PLAY_DAILY); }
    void LogShareApp() { LogEvent(EVENT_SHARE_APP); }
    void LogContactUs() { LogEvent(EVENT_CONTACT_US); }
    void LogPrivacy() { LogEvent(EVENT_PRIVACY); }
    void LogThemeChanged(Text fromTheme, Text toTheme, Text hour);
    // `nStars` matters for `STARS` alone, hence the default.
    void LogAppRater(APPRATER action, int32_t nStars = 0);

    // Settings
    void LogMusicSettingChanged() { LogEvent(EVENT_SETTING_MUSIC); }
    // The settings operations send the same event name and no parameter, so the reports show that
    // a setting changed but not which one. The separate operations still keep the call sites
    // distinct.
    void LogSoundSettingChanged() { LogEvent(EVENT_SETTING_SOUND); }
    void LogNotificationsSettingChanged() { LogEvent(EVENT_SETTING_NOTIFICATIONS); }
    void LogErrorSettingChanged() { LogEvent(EVENT_SETTING_ERROR); }
    void LogErrorVerificationSettingChanged() { LogEvent(EVENT_SETTING_ERROR_VERIFICATION); }
    void LogDifficultySettingChanged() { LogEvent(EVENT_SETTING_DIFFICULTY); }
    void LogTimeSettingChanged() { LogEvent(EVENT_SETTING_TIME); }
    void LogBoardHighlightsSettingChanged() { LogEvent(EVENT_SETTING_BOARD_HIGHLIGHTS); }
    void LogTwinHighlightsSettingChanged() { LogEvent(EVENT_SETTING_TWINS_HIGHLIGHTS); }
    void LogAutomaticNotesSettingChanged() { LogEvent(EVENT_SETTING_AUTOMATIC_NOTES); }
    void LogQuickMarkSettingChanged() { LogEvent(EVENT_SETTING_QUICK_MARK); }
    void LogAutocompleteSettingChanged() { LogEvent(EVENT_SETTING_AUTOCOMPLETE); }
    void LogNumbersTopSettingChanged() { LogEvent(EVENT_SETTING_NUMBERS_TOP); }
    void LogExtraInfoSettingChanged() { LogEvent(EVENT_SETTING_EXTRA_INFO); }
    void LogProgressBarSettingChanged() { LogEvent(EVENT_SETTING_EXTRA_INFO_PROGRESS_BAR); }
    void LogNumberCountSettingChanged() { LogEvent(EVENT_SETTING_EXTRA_INFO_NUMBER_COUNT); }
    void LogBoardAnimationSettingChanged() { LogEvent(EVENT_SETTING_BOARD_ANIMATIONS); }
    void LogBoardAnimationExtraSettingChanged() { LogEvent(EVENT_SETTING_BOARD_ANIMATIONS_EXTRA); }

private:
    // Private, so outside callers use a named operation or one of the public `LogEvent` overloads.
    void Log(Name name, const LoggerParameter& parameter);
    // Takes the placement's event and sends the common success event before it.
    void LogRewarded(Name reward);
};

} // namespace Brevanto::Analytics
