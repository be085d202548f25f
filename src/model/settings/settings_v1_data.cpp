/*
 * Completes a loaded record and names its members for `Fields`. `Initialize` uses the session
 * count to tell a new record from one in use: at 0 it writes the defaults and takes the device's
 * language. Two further repairs, of the ad cascade and the `IDFA` group, do not depend on that
 * count. Nothing here saves, which is left to the caller.
 */
#include "model/settings/settings_v1_data.h"

#include "foundation/essentials/native_tools.h"

namespace Brevanto::Sudoku {

void SettingsV1Data::Initialize()
{
    // The test looks at the count and not at whether a file existed, so switches saved before the
    // first counted session are overwritten at the next load.
    if (SessionCount == 0)
        WriteDefaults();
    // With a count of 0 the device's language replaces even a stored code. Afterwards it only
    // fills an empty one, so the player's choice is kept.
    if (SessionCount == 0 || LanguageCode.empty())
        LanguageCode = NativeTools::GetLanguageCode();
    // Turns a cascade without entries into an absent one, so that after this step a present
    // cascade has something in it.
    if (AdCascade && AdCascade->Length() == 0)
        AdCascade.reset();
    // The empty text marks the whole group as unwritten, and all four members are then set
    // together. A record with many sessions but no text gets them too.
    if (IDFA.empty()) {
        IDFA = R"({"ask_on_startup":true,"availability_conditions":{"session":1,"wins":1},"show_popup_first":false})";
        IDFA_ShouldShowOnStartup = true;
        IDFA_WinsToShow = 3;
        IDFA_SessionsToShow = 1;
    }
}

// Leaves out the win and open counters, the push and rater flags, and the switches that start off,
// so these keep what was loaded. Remote values may replace several of these numbers right
// afterwards.
void SettingsV1Data::WriteDefaults()
{
    HighlightDuplicates = HighlightIdentical = HighlightAreas = HideUsedNumbers = true;
    NumberLock = NotesAutoRemoval = ShowTimer = SoundEffects = true;
    CampaignSequenceCount = 10;
    CampaignLevelCycle = 5;
    CampaignChallengeStep = 7;
    CampaignGiftStep = 13;
    CampaignSequenceStep = 3;
    DefaultRewardHints = 3;
    LevelRewardHints = 15;
    ChallengeRewardHints = 10;
    DailyCupRewardHints = 30;
    // Together with the strict comparison in `CanShowInterstitial`, 6 means that offers start with
    // the seventh win.
    InterstitialRequiredVictories = 6;
    // A step of 1 divides every count, so by default the number of opens holds nothing back.
    InterstitialVictoryStep = 1;
    AppRaterRequiredVictories = 5;
    ErrorLimit = 3;
    AdHintReceived = 2;
    ThemeID = 0;
    CampaignScoreThresholds = {1.15f, 1.3f, 1.45f};
}

// The keys equal the member names, without the leading underscore that the keys of `SettingsData`
// have. A member missing from this list would not be passed to `Fields`.
void SettingsV1Data::Describe(Fields& fields)
{
    fields("SessionCount", SessionCount);
    fields("MistakeLimit", MistakeLimit);
    fields("MistakeAutoCheck", MistakeAutoCheck);
    fields("NumberLock", NumberLock);
    fields("NotesAutoRemoval", NotesAutoRemoval);
    fields("ShowTimer", ShowTimer);
    fields("SoundEffects", SoundEffects);
    fields("BackgroundAudio", BackgroundAudio);
    fields("HighlightDuplicates", HighlightDuplicates);
    fields("HighlightIdentical", HighlightIdentical);
    fields("HighlightAreas", HighlightAreas);
    fields("HideUsedNumbers", HideUsedNumbers);
    fields("HideMiniGrids", HideMiniGrids);
    fields("ThemeID", ThemeID);
    fields("AppRaterDisabled", AppRaterDisabled);
    fields("TotalWins", TotalWins);
    fields("TotalPuzzleOpens", TotalPuzzleOpens);
    fields("LanguageCode", LanguageCode);
    fields("HasSeenPush", HasSeenPush);
    fields("AutoCompleteThreshold", AutoCompleteThreshold);
    fields("CampaignSequenceCount", CampaignSequenceCount);
    fields("CampaignLevelCycle", CampaignLevelCycle);
    fields("CampaignChallengeStep", CampaignChallengeStep);
    fields("CampaignGiftStep", CampaignGiftStep);
    fields("CampaignSequenceStep", CampaignSequenceStep);
    fields("StartingHints", StartingHints);
    fields("DefaultRewardHints", DefaultRewardHints);
    fields("LevelRewardHints", LevelRewardHints);
    fields("GiftRewardHints", GiftRewardHints);
    fields("ChallengeRewardHints", ChallengeRewardHints);
    fields("DailyCupRewardHints", DailyCupRewardHints);
    fields("InterstitialRequiredVictories", InterstitialRequiredVictories);
    fields("InterstitialVictoryStep", InterstitialVictoryStep);
    fields("AppRaterRequiredVictories", AppRaterRequiredVictories);
    fields("ErrorLimit", ErrorLimit);
    fields("AdHintReceived", AdHintReceived);
    // Passed as an optional, so an absent cascade is distinct from an empty one.
    fields("AdCascade", AdCascade);
    fields("IDFA", IDFA);
    fields("IDFA_ShouldShowOnStartup", IDFA_ShouldShowOnStartup);
    fields("IDFA_WinsToShow", IDFA_WinsToShow);
    fields("IDFA_SessionsToShow", IDFA_SessionsToShow);
    fields("CampaignScoreThresholds", CampaignScoreThresholds);
}

} // namespace Brevanto::Sudoku
