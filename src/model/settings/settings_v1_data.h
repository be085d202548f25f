// The settings record of the older interface. `SettingsV1` is the way to it.

#pragma once

#include "foundation/config/ad_cascade.h"
#include "foundation/essentials/persistent_data_helper.h"

#include <optional>
#include <string>
#include <vector>

namespace Brevanto::Sudoku {

// The initialisers are blank values, not the defaults of the game. Those come from
// `WriteDefaults`, so a record that has not been through `Initialize` has most of its switches
// off.
struct SettingsV1Data : Quorrel::Essentials::PersistentDataHelper<SettingsV1Data> {
    static constexpr const char* FileName = "settings";

    int32_t SessionCount = 0; ///< While it is 0, every load writes the defaults again.
    // Not touched by `WriteDefaults`, so it stays off until it is toggled. The same goes for
    // `MistakeAutoCheck`, `BackgroundAudio` and `HideMiniGrids`.
    bool MistakeLimit = false;
    bool MistakeAutoCheck = false;
    bool NumberLock = false;
    bool NotesAutoRemoval = false;
    bool ShowTimer = false;
    bool SoundEffects = false;
    bool BackgroundAudio = false;
    bool HighlightDuplicates = false;
    bool HighlightIdentical = false;
    bool HighlightAreas = false;
    bool HideUsedNumbers = false;
    bool HideMiniGrids = false;
    int32_t ThemeID = 0;
    bool AppRaterDisabled = false;
    int32_t TotalWins = 0;
    // Counts opened puzzles, and the interstitial step is measured against it. `TotalWins` only
    // has to exceed the required victories.
    int32_t TotalPuzzleOpens = 0;
    // Empty only until `Initialize` asks the device for its language.
    std::string LanguageCode;
    bool HasSeenPush = false;
    int32_t AutoCompleteThreshold = 0;
    int32_t CampaignSequenceCount = 0;
    int32_t CampaignLevelCycle = 0;
    int32_t CampaignChallengeStep = 0;
    int32_t CampaignGiftStep = 0;
    int32_t CampaignSequenceStep = 0;
    int32_t StartingHints = 0;
    int32_t DefaultRewardHints = 0;
    int32_t LevelRewardHints = 0;
    int32_t GiftRewardHints = 0;
    int32_t ChallengeRewardHints = 0;
    int32_t DailyCupRewardHints = 0;
    int32_t InterstitialRequiredVictories = 0;
    int32_t InterstitialVictoryStep = 0;
    int32_t AppRaterRequiredVictories = 0;
    int32_t ErrorLimit = 0;
    int32_t AdHintReceived = 0;
    // Absent until a remote copy creates it, and made absent again on load if it has no entries.
    std::optional<Quorrel::Ads::AdCascade> AdCascade;
    std::string IDFA; ///< A JSON text.
    bool IDFA_ShouldShowOnStartup = false;
    int32_t IDFA_WinsToShow = 0;
    int32_t IDFA_SessionsToShow = 0;
    std::vector<float> CampaignScoreThresholds;

    /// Runs after every load.
    void Initialize();
    // Must list each member that is to be stored.
    void Describe(Fields& fields);

private:
    // Changes memory only, and is private because calling it on a record in use would discard the
    // player's switches and theme.
    void WriteDefaults();
};

} // namespace Brevanto::Sudoku
