// The names that analytics events and their parameters travel under. Reports are keyed on them: never change one.

#pragma once

#include "engine/data/enum_names.h"

#include <cstdint>
#include <string_view>

namespace Brevanto::Analytics {

// Holds the strings and enums that make up the analytics protocol. `AnalyticsManager` inherits it,
// so the names can be used there unqualified, and it has no data of its own beyond compile-time
// constants. Enum values reach the loggers through `NameOf`, which relies on the `NAME_ENUM` lists
// after the struct. What matters to reports is the text on the right: a constant may be renamed
// freely, but an enum member that is sent by name may not.
struct AnalyticsVocabulary {
    using Name = std::string_view;

    // A member is sent as its name.
    enum class GAME_MODE : int32_t { CAMPAIGN, RANDOM, DAILY, OTHER };
    // Sent as the "type" of both push events, so a scheduled push can be matched with the opening
    // it led to.
    enum class PUSH_TYPE : int32_t { CONTINUE_GAME, CONTINUE_DAILY };
    // The names are sent, not the numbers, so a new button does not disturb the values already
    // reported.
    enum class HOME_BUTTONS : int32_t {
        DAILY_GIFT,
        PLAY_DAILY,
        CONTINUE_GAME,
        NEW_GAME,
        TROPHIES,
        STATISTICS,
        DAILY,
        SETTINGS
    };
    // Not sent by name: `LogAppRater` picks a separate event for each member.
    enum class APPRATER : int32_t { CLOSED, STARS, OPEN_STORE, FEEDBACK };
    // `BANNER` goes out as the type of `EVENT_AD`; the other two kinds of ad are reported through
    // events of their own.
    enum class ADS : int32_t { INTERSTITIAL, BANNER, REWARDED };

    // The casing is mixed across the catalogue and is part of each name. Tidying it would start a
    // new series in the reports.
    static constexpr Name EVENT_SCHEDULED_PUSH = "Local_Push_Scheduled";
    static constexpr Name EVENT_OPEN_VIA_PUSH = "Open_App_Via_Push";
    static constexpr Name EVENT_10_SESSIONS = "User_10_sessions";
    static constexpr Name EVENT_3_WINS = "Completed_3_victories";
    static constexpr Name EVENT_6_WINS = "Completed_6_victories";
    static constexpr Name EVENT_10_WINS = "Completed_10_victories";
    // Carries "ONLINE" or "OFFLINE" under "value".
    static constexpr Name EVENT_CONNECTION_STATUS = "Connection_Status";
    static constexpr Name EVENT_IDFA = "Idfa_Status";

    static constexpr Name EVENT_RANDOM_GAME = "Random_started";
    static constexpr Name EVENT_RANDOM_GAME_CONTINUED = "Random_continued";
    // Also used, without a difficulty, for solved puzzles that are neither random nor daily.
    static constexpr Name EVENT_RANDOM_SOLVED = "Random_Puzzle_Solved";
    static constexpr Name EVENT_RANDOM_SOLVED_MISSION = "Random_Puzzle_Solved_With_Mission";
    // The puzzle was solved but its mission was not completed. A lost puzzle goes under
    // `EVENT_RANDOM_LOST`.
    static constexpr Name EVENT_RANDOM_SOLVED_FAIL_MISSION = "Random_Puzzle_Solved_Failed_Mission";
    static constexpr Name EVENT_RANDOM_LOST = "Random_Puzzle_Lost";
    static constexpr Name EVENT_START_DAILY = "Start_daily";
    static constexpr Name EVENT_CONTINUE_DAILY = "Continue_daily";
    static constexpr Name EVENT_DAILY_SOLVED = "Daily_Puzzle_Solved";
    static constexpr Name EVENT_DAILY_LOST = "Daily_Puzzle_Lost";
    // The text says CAMPAIGN although the constant does not, so search reports for the text.
    static constexpr Name EVENT_DIFFICULTY_SELECTED = "CAMPAIGN_DIFFICULTY_SELECTED";
    static constexpr Name EVENT_START_CAMPAIGN_LEVEL = "Start_campaign_level";
    static constexpr Name EVENT_CONTINUE_CAMPAIGN_LEVEL = "CONTINUE_CAMPAIGN_LEVEL";
    // Sent as "TUTORIAL_STARTED", which is a different event from the standard "tutorial_begin"
    // below.
    static constexpr Name EVENT_ON_BOARDING = "TUTORIAL_STARTED";
    static constexpr Name EVENT_AUTOCOMPLETE = "Autocomplete";
    static constexpr Name EVENT_HINT_DAILY_USED = "Used_hint_daily";
    static constexpr Name EVENT_HINT_RANDOM_USED = "Used_hint_random";
    // Carries the game mode as a parameter, whereas the events for used hints have one name per
    // mode.
    static constexpr Name EVENT_HINT_GAINED = "HINT_GAINED";
    // The error mission is the one to be finished without errors, as the text says.
    static constexpr Name EVENT_ERROR_MISSION_START = "Mission_No_Errors_Started";
    static constexpr Name EVENT_TIME_MISSION_START = "Mission_Timed_Started";
    static constexpr Name EVENT_ERROR_MISSION_COMPLETED = "Mission_No_Errors_Completed";
    static constexpr Name EVENT_TIME_MISSION_COMPLETED = "Mission_Timed_Completed";

    // Sent together with one of the four placement events below, so its count should equal their
    // sum.
    static constexpr Name EVENT_REWARDED = "Rewarded_Success";
    // Sent for a canceled rewarded ad and carries no placement.
    static constexpr Name EVENT_REWARDED_FAILED = "Rewarded_Failed";
    static constexpr Name EVENT_REWARDED_HINT_DAILY = "Hint_for_ad_daily";
    static constexpr Name EVENT_REWARDED_HINT_RANDOM = "Hint_for_ad_random";
    static constexpr Name EVENT_REWARDED_BUY_HINTS = "Ad_Buy_Hints";
    static constexpr Name EVENT_REWARDED_CONTINUE_GAME = "Ad_Continue_Game";
    static constexpr Name EVENT_INTERSTITIAL = "Interstitial_Success";
    static constexpr Name EVENT_INTERSTITIAL_FAILED = "Interstitial_Failed";
    // The kind of ad is in the "type" parameter.
    static constexpr Name EVENT_AD = "Ads";

    // The screen's enum name goes under "id". It is separate from the screen view that the
    // mobile-services logger sends for `LogScreen` with a text.
    static constexpr Name EVENT_SCREENS = "SCREENS";
    static constexpr Name EVENT_HOME_BUTTON = "Home_Button_Clicked";
    static constexpr Name EVENT_PLAY_DAILY_FROM_TROPHIES = "Play_Daily_Trophies";
    static constexpr Name EVENT_PLAY_DAILY_FROM_HOME = "Play_Daily_Home";
    // Has no origin in its name, unlike the two before it.
    static constexpr Name EVENT_PLAY_DAILY = "Play_Daily";
    static constexpr Name EVENT_THEME_CHANGED = "Theme_Changed";
    static constexpr Name EVENT_APPRATER_CLOSED = "AppRater_Closed";
    // Carries the number of stars under "amount"; the other rater events have no parameters.
    static constexpr Name EVENT_APPRATER_STARS = "AppRater_RateGiven";
    static constexpr Name EVENT_APPRATER_OPENSTORE = "AppRater_OpenStore";
    static constexpr Name EVENT_APPRATER_FEEDBACK = "AppRater_Feedback";
    static constexpr Name EVENT_SHARE_APP = "SHARE_APP";
    static constexpr Name EVENT_CONTACT_US = "ContactUs";
    static constexpr Name EVENT_PRIVACY = "Privacy";

    // Every setting reports under the one name.
    static constexpr Name EVENT_SETTING_ERROR = "Setting_Errors_Changed";
    // An alias, not a copy of the text: changing `EVENT_SETTING_ERROR` would rename the event for
    // the whole group. To report one setting apart, give its constant a text of its own.
    static constexpr Name EVENT_SETTING_MUSIC = EVENT_SETTING_ERROR;
    static constexpr Name EVENT_SETTING_SOUND = EVENT_SETTING_ERROR;
    static constexpr Name EVENT_SETTING_NOTIFICATIONS = EVENT_SETTING_ERROR;
    static constexpr Name EVENT_SETTING_ERROR_VERIFICATION = EVENT_SETTING_ERROR;
    static constexpr Name EVENT_SETTING_DIFFICULTY = EVENT_SETTING_ERROR;
    static constexpr Name EVENT_SETTING_TIME = EVENT_SETTING_ERROR;
    static constexpr Name EVENT_SETTING_BOARD_HIGHLIGHTS = EVENT_SETTING_ERROR;
    static constexpr Name EVENT_SETTING_TWINS_HIGHLIGHTS = EVENT_SETTING_ERROR;
    static constexpr Name EVENT_SETTING_AUTOMATIC_NOTES = EVENT_SETTING_ERROR;
    static constexpr Name EVENT_SETTING_QUICK_MARK = EVENT_SETTING_ERROR;
    static constexpr Name EVENT_SETTING_AUTOCOMPLETE = EVENT_SETTING_ERROR;
    static constexpr Name EVENT_SETTING_NUMBERS_TOP = EVENT_SETTING_ERROR;
    static constexpr Name EVENT_SETTING_EXTRA_INFO = EVENT_SETTING_ERROR;
    static constexpr Name EVENT_SETTING_EXTRA_INFO_PROGRESS_BAR = EVENT_SETTING_ERROR;
    static constexpr Name EVENT_SETTING_EXTRA_INFO_NUMBER_COUNT = EVENT_SETTING_ERROR;
    static constexpr Name EVENT_SETTING_BOARD_ANIMATIONS = EVENT_SETTING_ERROR;
    static constexpr Name EVENT_SETTING_BOARD_ANIMATIONS_EXTRA = EVENT_SETTING_ERROR;

    // Says where the tutorial was opened from: "FIRST_SESSION" or "SETTINGS".
    static constexpr Name PARAM_ORIGIN = "origin";
    // Shared by screens, home buttons and campaign levels, so its meaning depends on the event:
    // text for the first two, a number for levels.
    static constexpr Name PARAM_ID = "id";
    // The same text as `PARAM_LEVEL_ID` below. Using both in one event repeats a name, which the
    // social-network logger answers with an exception.
    static constexpr Name PARAM_LEVEL = "level_id";
    static constexpr Name PARAM_AMOUNT = "amount";
    static constexpr Name PARAM_TYPE = "type";
    // Holds the daily game's date as the caller formatted it.
    static constexpr Name PARAM_DAY = "day";
    // The type varies with the event: text for the connection status, a fraction for the
    // difficulty threshold, a whole number for earned currency.
    static constexpr Name PARAM_VALUE = "value";
    static constexpr Name PARAM_DIFFICULTY = "difficulty";
    static constexpr Name PARAM_GAME_MODE = "game_mode";
    // Used with "to" and "hour" in the one event for a theme change.
    static constexpr Name PARAM_FROM = "from";
    static constexpr Name PARAM_TO = "to";
    static constexpr Name PARAM_HOUR = "hour";

    // The suite's standard names.
    static constexpr Name EVENT_EARN_VIRTUAL_CURRENCY = "earn_virtual_currency";
    // These names follow the suite's predefined events and parameters, so their exact spelling
    // decides whether the suite recognises them.
    static constexpr Name EVENT_SPEND_VIRTUAL_CURRENCY = "spend_virtual_currency";
    static constexpr Name EVENT_TUTORIAL_BEGIN = "tutorial_begin";
    static constexpr Name EVENT_TUTORIAL_COMPLETE = "tutorial_complete";
    static constexpr Name PARAM_VIRTUAL_CURRENCY_NAME = "virtual_currency_name";
    static constexpr Name PARAM_LEVEL_ID = "level_id";
    static constexpr Name PARAM_LEVEL_NAME = "level_name";
    static constexpr Name PARAM_ITEM_NAME = "item_name";
    static constexpr Name PARAM_SUCCESS = "success";
};

// The lists stand after the struct because the enums must be declared first. They repeat the
// members by hand, so a member added to an enum has to be added here too.
NAME_ENUM(AnalyticsVocabulary::GAME_MODE, CAMPAIGN, RANDOM, DAILY, OTHER)
NAME_ENUM(AnalyticsVocabulary::PUSH_TYPE, CONTINUE_GAME, CONTINUE_DAILY)
NAME_ENUM(AnalyticsVocabulary::HOME_BUTTONS, DAILY_GIFT, PLAY_DAILY, CONTINUE_GAME, NEW_GAME, TROPHIES, STATISTICS,
          DAILY, SETTINGS)
NAME_ENUM(AnalyticsVocabulary::APPRATER, CLOSED, STARS, OPEN_STORE, FEEDBACK)
NAME_ENUM(AnalyticsVocabulary::ADS, INTERSTITIAL, BANNER, REWARDED)

} // namespace Brevanto::Analytics
