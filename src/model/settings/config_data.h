// The remotely configured rules, and the bookkeeping of offers, gifts and reminders.

#pragma once

#include "engine/data/ticks.h"
#include "foundation/config/ad_cascade.h"
#include "foundation/config/remote_records.h"
#include "foundation/essentials/persistent_data_helper.h"

#include <string>
#include <vector>

namespace Brevanto::Sudoku {

/// The switch of an offer that the game makes now and then.
struct ControlVariable {
    bool Available = false;
    RC_AvailabilityConditions AvailabilityConditions; ///< Its `wins` is compared with finished games, won or lost.
    int32_t HintsPerCompleted = 1;
    int32_t ShowInterval = 2;   ///< Finished games between two offers.
    int32_t GamesWhenShown = 0; ///< Finished games at the last offer; 0 for never.

    void Describe(Fields& fields);
};

struct AvailabilityConditions {
    int32_t session = 0;
    int32_t levels = 0;

    void Describe(Fields& fields) { fields("session", session)("levels", levels); }
};

struct ConfigData : Quorrel::Essentials::PersistentDataHelper<ConfigData> {
    static constexpr const char* FileName = "config_data";

    AvailabilityConditions Interstitials_Availability;
    int32_t Interstitials_NextShow = 0;
    bool Interstitial_FirstBeenShown = false;
    AvailabilityConditions Banners_Availability;
    AvailabilityConditions AppRater_Availability;
    int32_t AppRater_NextShow = 0;
    bool AppRater_DontShowAgain = false;
    int32_t AppRater_GamesWhenShown = 0;
    RC_IDFA IDFA;
    std::string CurrentLanguage = "en";
    bool DailyGiftCollected = false;
    Ticks DailyTimer; ///< The local time from which the next gift can be collected.
    ControlVariable ExtraHints;
    ControlVariable Mission;
    int32_t MissionNoErrorsOdds = 50; ///< In percent.
    int32_t MissionTimedOdds = 50;
    bool MissionUseCloseButton = false;
    int32_t CampaignSequenceCount = 0;
    int32_t CampaignLevelCycle = 0;
    int32_t CampaignChallengeStep = 0;
    int32_t CampaignGiftStep = 0;
    int32_t CampaignSequenceStep = 0;
    int32_t AutoCompleteThreshold = 0;
    int32_t StartingHints = 0;
    int32_t DefaultRewardHints = 0;
    bool DefaultRewardIfUsedHints = true;
    int32_t LevelRewardHints = 0;
    int32_t GiftRewardHints = 0;
    int32_t ChallengeRewardHints = 0;
    int32_t DailyCupRewardHints = 0;
    bool AnimatedHighlights = true;
    int32_t InterstitialRequiredVictories = 0;
    int32_t InterstitialVictoryStep = 0;
    int32_t AppRaterRequiredVictories = 0;
    int32_t ErrorLimit = 0; ///< Not the limit in play, which is `SettingsData::ErrorLimitCount`.
    int32_t AdHintReceived = 0;
    Quorrel::Ads::AdCascade AdCascade;
    std::vector<float> CampaignScoreThresholds;
    bool FastBoardAnimations = false;
    bool HasAppliedBoardAnimationRC = false; ///< The remote default for board animations is applied only once.
    Ticks LastSentLocalPush = {-1};          ///< Midnight of the last day that had a reminder; -1 for never.

    /// A new record already has its starting values.
    void Initialize() {}
    void Describe(Fields& fields);
};

} // namespace Brevanto::Sudoku
