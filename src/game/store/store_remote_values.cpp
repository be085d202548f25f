// Copies the remote configuration into the store's records.

#include "foundation/config/remote_config_manager.h"
#include "game/store/sudoku_store.h"
#include "services/notifications/local_push_manager.h"

namespace Brevanto::Sudoku {

namespace {

using Remote = RemoteConfigManager;

// Turns a parser that fills an argument into one that returns a value. T is deduced from the
// parser, and a value the parser leaves untouched comes back as its default, such as 0 or an empty
// string.
template <typename T>
T Read(void (*parse)(T&))
{
    T value{};
    parse(value);
    return value;
}

} // namespace

// Runs once during Initialize and again at each update signal, so it must bear repeating. Fields
// handed straight to a parser start from their present value, while those read through Read start
// from a blank one.
void SudokuStore::OnRemoteConfigUpdated()
{
    Sudoku::ConfigData& config = ConfigData_;
    Remote::ParseAutoCompleteThreshold(config.AutoCompleteThreshold);
    Remote::ParseStartingHints(config.StartingHints);
    // May stay negative here, like DailyCupRewardHints: CalculateRewardedHints raises both to 0
    // when it pays.
    Remote::ParseDefaultRewardHints(config.DefaultRewardHints);
    // Only the exact text "false" turns this off. An empty text or "False" leaves it on, and
    // solved games then pay the default reward even if hints were used.
    config.DefaultRewardIfUsedHints = Read(Remote::ParseDefaultRewardIfUsedHints) != "false";
    Remote::ParseLevelAchievedRewardHints(config.LevelRewardHints);
    Remote::ParseGiftWins(config.GiftRewardHints);
    Remote::ParseDailyRewardHints(config.DailyCupRewardHints);
    Remote::ParseChallengeRewardHints(config.ChallengeRewardHints);
    Remote::ParseInterstitialWins(config.InterstitialRequiredVictories);
    Remote::ParseInterstitialWinStep(config.InterstitialVictoryStep);
    Remote::ParseAppRaterWins(config.AppRaterRequiredVictories);
    Remote::ParseErrorLimit(config.ErrorLimit);
    Remote::ParseAdHintReceived(config.AdHintReceived);
    // These are paid as they stand, and a reward must not take hints away.
    for (int32_t* reward : {&config.StartingHints, &config.GiftRewardHints, &config.AdHintReceived})
        *reward = std::max(*reward, 0);
    config.AdCascade = Read(Remote::ParseAdsCascade);
    config.IDFA = Read(Remote::ParseIDFA);
    CopyDefaultSettings();

    const RC_LocalPush pushes = Read(Remote::ParseLocalPush);
    LocalPush::LocalPushManager::SetRemotePush(pushes.game_progress, LocalPush::LOCAL_PUSH_TYPE::GAME_PROGESS);
    LocalPush::LocalPushManager::SetRemotePush(pushes.daily_progress, LocalPush::LOCAL_PUSH_TYPE::DAILY_PROGESS);
    CopyOffers();
}

// Defaults reach the player's switches in the first session only; the one for animations, only at the first copy.
void SudokuStore::CopyDefaultSettings()
{
    const RC_GameDefaultSettings game = Read(Remote::ParseGameDefaultSettings);
    // With 1 or 2 the board is animated, with 2 also fast, and with 0 it is not animated. Another
    // number, such as 7, changes neither setting.
    const bool animated = game.Board_Animations == 1 || game.Board_Animations == 2;
    // The exchange stands first so that it runs whatever the number is, and the first copy uses up
    // the chance. Initialize reads the same flag to recognise a first set-up, so it must do that
    // before this line runs.
    if (!std::exchange(ConfigData_.HasAppliedBoardAnimationRC, true) && (animated || game.Board_Animations == 0))
        SettingsData_.ExtraAnimationsToggle = animated;
    // Unlike the switch above, the speed follows the configuration at every update.
    if (animated)
        ConfigData_.FastBoardAnimations = game.Board_Animations == 2;

    const RC_DefaultSettings defaults = Read(Remote::ParseDefaultSettings);
    // FirstSetUp_ has to be settled before the configuration is copied; Initialize does so ahead
    // of its own call.
    if (FirstSetUp_) {
        SettingsData_.NumbersOnTopToggle = game.Numbers_On_Top;
        SettingsData_.QuickMarkToggle = defaults.Quick_Mark;
        SettingsData_.AutocompleteToggle = defaults.Autocomplete;
    }
    ConfigData_.AnimatedHighlights = defaults.Animated_Highlights;
}

void SudokuStore::CopyOffers()
{
    // Missions and extra hints are different types that share these field names. Only their hint
    // counts are named differently, which is why the count is passed separately.
    const auto copy = [](const auto& remote, int32_t hints, ControlVariable& offer) {
        offer.Available = remote.is_available;
        offer.AvailabilityConditions = remote.availability_conditions;
        offer.HintsPerCompleted = std::max(hints, 0);
        offer.ShowInterval = remote.show_interval;
    };

    const RC_Missions missions = Read(Remote::ParseMissions);
    copy(missions, missions.hints_per_completed_mission, ConfigData_.Mission);
    ConfigData_.MissionUseCloseButton = missions.use_close_button;
    ConfigData_.MissionNoErrorsOdds = std::clamp(missions.no_error_mission_odds, 0, 100);
    ConfigData_.MissionTimedOdds = std::clamp(missions.time_limit_mission_odds, 0, 100);
    // The two odds are percentages of one draw and must not exceed 100 together. 70 and 20 stay as
    // they are; 80 and 40 make 120, so both become 50.
    if (ConfigData_.MissionNoErrorsOdds + ConfigData_.MissionTimedOdds > 100)
        ConfigData_.MissionNoErrorsOdds = ConfigData_.MissionTimedOdds = 50;

    const RC_ExtraHints extraHints = Read(Remote::ParseExtraHints);
    copy(extraHints, extraHints.hints_offered, ConfigData_.ExtraHints);
}

} // namespace Brevanto::Sudoku
