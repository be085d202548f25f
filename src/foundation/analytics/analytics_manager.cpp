/*
 * Turns things that happen in the game into named events and hands each to the loggers in list
 * order. The specific operations choose a name and parameters and end in one of the `LogEvent`
 * overloads, which do the fan-out. Calls are direct, so an exception from one logger reaches the
 * caller and the loggers after it miss the event.
 */
#include "foundation/analytics/analytics_manager.h"

namespace Brevanto::Analytics {

REGISTER_COMPONENT(AnalyticsManager);

void AnalyticsManager::LogScreen(Text screen)
{
    for (const Ref<AnalyticsLogger>& logger : loggers)
        logger->LogScreen(screen);
}

void AnalyticsManager::LogEvent(Name name)
{
    for (const Ref<AnalyticsLogger>& logger : loggers)
        logger->LogEvent(name);
}

void AnalyticsManager::LogEvent(Name name, const LoggerParameters& parameters)
{
    for (const Ref<AnalyticsLogger>& logger : loggers)
        logger->LogEvent(name, parameters);
}

void AnalyticsManager::Log(Name name, const LoggerParameter& parameter)
{
    // Wraps the single parameter in a list, so that one-parameter events share the general path.
    LogEvent(name, {parameter});
}

// Sends two events: the common success event, which gives a total over all placements, then the
// one for this placement. For daily hints that is "Rewarded_Success" followed by
// "Hint_for_ad_daily".
void AnalyticsManager::LogRewarded(Name reward)
{
    LogEvent(EVENT_REWARDED);
    LogEvent(reward);
}

void AnalyticsManager::LogCurrencyEarned(int32_t ammount, Text type)
{
    LogEvent(EVENT_EARN_VIRTUAL_CURRENCY, {{PARAM_VIRTUAL_CURRENCY_NAME, type}, {PARAM_VALUE, ammount}});
}

void AnalyticsManager::LogOnBoarding(bool firstSession)
{
    Log(EVENT_ON_BOARDING, {PARAM_ORIGIN, firstSession ? "FIRST_SESSION" : "SETTINGS"});
}

// The mode decides which argument is used: difficulty for random games, date for daily ones.
// `CAMPAIGN` and `OTHER` send the random event with no parameter.
void AnalyticsManager::LogPuzzleSolved(GAME_MODE mode, Text difficulty, Text date)
{
    if (mode == GAME_MODE::RANDOM)
        Log(EVENT_RANDOM_SOLVED, {PARAM_DIFFICULTY, difficulty});
    else if (mode == GAME_MODE::DAILY)
        Log(EVENT_DAILY_SOLVED, {PARAM_DAY, date});
    else
        LogEvent(EVENT_RANDOM_SOLVED);
}

// The puzzle is solved in both cases; the flag tells whether the mission was completed as well.
void AnalyticsManager::LogPuzzleSolvedWithMission(bool completedMission, Text difficulty)
{
    Log(completedMission ? EVENT_RANDOM_SOLVED_MISSION : EVENT_RANDOM_SOLVED_FAIL_MISSION,
        {PARAM_DIFFICULTY, difficulty});
}

// Unlike a solved puzzle, a loss in `CAMPAIGN` or `OTHER` sends nothing.
void AnalyticsManager::LogPuzzleLost(GAME_MODE mode, Text difficulty, Text date)
{
    if (mode == GAME_MODE::RANDOM)
        Log(EVENT_RANDOM_LOST, {PARAM_DIFFICULTY, difficulty});
    else if (mode == GAME_MODE::DAILY)
        Log(EVENT_DAILY_LOST, {PARAM_DAY, date});
}

// False stands for the timed mission here and in `LogMissionCompleted`, so a start and its
// completion need the same flag.
void AnalyticsManager::LogMissionStarted(bool errorMission)
{
    LogEvent(errorMission ? EVENT_ERROR_MISSION_START : EVENT_TIME_MISSION_START);
}

void AnalyticsManager::LogMissionCompleted(bool errorMission)
{
    LogEvent(errorMission ? EVENT_ERROR_MISSION_COMPLETED : EVENT_TIME_MISSION_COMPLETED);
}

// The value is sent undivided: 1,500,000 stands for 1.5 units of the currency. The event and
// parameter names are written out here and are not in the vocabulary.
void AnalyticsManager::LogLTV(int64_t adValue, Text currencyCode, int32_t precision, Text adUnit, Text network)
{
    LogEvent("paid_ad_impression", {{"valuemicros", adValue},
                                    {"currency", currencyCode},
                                    {"precision", precision},
                                    {"adunitid", adUnit},
                                    {"network", network}});
}

void AnalyticsManager::LogThemeChanged(Text fromTheme, Text toTheme, Text hour)
{
    LogEvent(EVENT_THEME_CHANGED, {{PARAM_FROM, fromTheme}, {PARAM_TO, toTheme}, {PARAM_HOUR, hour}});
}

// The star count goes out with `STARS` alone and is ignored for the other actions. With no default
// case, a new action sends nothing until it is given a case here.
void AnalyticsManager::LogAppRater(APPRATER action, int32_t nStars)
{
    switch (action) {
    case APPRATER::CLOSED: return LogEvent(EVENT_APPRATER_CLOSED);
    case APPRATER::STARS: return Log(EVENT_APPRATER_STARS, {PARAM_AMOUNT, nStars});
    case APPRATER::OPEN_STORE: return LogEvent(EVENT_APPRATER_OPENSTORE);
    case APPRATER::FEEDBACK: return LogEvent(EVENT_APPRATER_FEEDBACK);
    }
}

} // namespace Brevanto::Analytics
