/*
 * Tells `Fields` which members of the two configuration records it handles and under which names.
 * `ConfigData::Describe` passes its members one after another, and its two `ControlVariable`
 * members have their own `Describe` for their parts. The names are plain strings, independent of
 * the C++ identifiers, so renaming a member leaves its key as it was.
 */
#include "model/settings/config_data.h"

namespace Brevanto::Sudoku {

// The result of each call can itself be called, so several pairs fit in one statement. These keys
// have no leading underscore, unlike those of `ConfigData`.
void ControlVariable::Describe(Fields& fields)
{
    fields("Available", Available)("AvailabilityConditions", AvailabilityConditions);
    fields("HintsPerCompleted", HintsPerCompleted)("ShowInterval", ShowInterval)("GamesWhenShown", GamesWhenShown);
}

// A new member needs a line here as well as its declaration, because `Fields` learns of members
// only through these calls.
void ConfigData::Describe(Fields& fields)
{
    fields("_Interstitials_Availability", Interstitials_Availability);
    fields("_Interstitials_NextShow", Interstitials_NextShow);
    // This key says `_Interstitial`, in the singular, while the two above it say `_Interstitials`.
    // The spelling is part of the key, so it must not be evened out.
    fields("_Interstitial_FirstBeenShown", Interstitial_FirstBeenShown);
    fields("_Banners_Availability", Banners_Availability);
    fields("_AppRater_Availability", AppRater_Availability);
    fields("_AppRater_NextShow", AppRater_NextShow);
    fields("_AppRater_DontShowAgain", AppRater_DontShowAgain);
    fields("_AppRater_GamesWhenShown", AppRater_GamesWhenShown);
    fields("_IDFA", IDFA);
    fields("_CurrentLanguage", CurrentLanguage);
    fields("_DailyGiftCollected", DailyGiftCollected);
    fields("_DailyTimer", DailyTimer);
    fields("_ExtraHints", ExtraHints);
    fields("_Mission", Mission);
    fields("_MissionNoErrorsOdds", MissionNoErrorsOdds);
    fields("_MissionTimedOdds", MissionTimedOdds);
    fields("_MissionUseCloseButton", MissionUseCloseButton);
    fields("_CampaignSequenceCount", CampaignSequenceCount);
    fields("_CampaignLevelCycle", CampaignLevelCycle);
    fields("_CampaignChallengeStep", CampaignChallengeStep);
    fields("_CampaignGiftStep", CampaignGiftStep);
    fields("_CampaignSequenceStep", CampaignSequenceStep);
    fields("_AutoCompleteThreshold", AutoCompleteThreshold);
    fields("_StartingHints", StartingHints);
    fields("_DefaultRewardHints", DefaultRewardHints);
    fields("_DefaultRewardIfUsedHints", DefaultRewardIfUsedHints);
    fields("_LevelRewardHints", LevelRewardHints);
    fields("_GiftRewardHints", GiftRewardHints);
    fields("_ChallengeRewardHints", ChallengeRewardHints);
    fields("_DailyCupRewardHints", DailyCupRewardHints);
    fields("_AnimatedHighlights", AnimatedHighlights);
    fields("_InterstitialRequiredVictories", InterstitialRequiredVictories);
    fields("_InterstitialVictoryStep", InterstitialVictoryStep);
    fields("_AppRaterRequiredVictories", AppRaterRequiredVictories);
    fields("_ErrorLimit", ErrorLimit);
    fields("_AdHintReceived", AdHintReceived);
    fields("_AdCascade", AdCascade);
    fields("_CampaignScoreThresholds", CampaignScoreThresholds);
    fields("_FastBoardAnimations", FastBoardAnimations);
    // Kept in the record because a flag that lived only in memory would let the remote default be
    // applied again in the next run.
    fields("_HasAppliedBoardAnimationRC", HasAppliedBoardAnimationRC);
    fields("_LastSentLocalPush", LastSentLocalPush);
}

} // namespace Brevanto::Sudoku
