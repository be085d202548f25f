// The settings of the older interface. The game still takes from them its start-up language, its ad cascade, the
// hints that an advertisement pays and the number of campaign sequences.

#pragma once

#include "engine/core/ref.h"
#include "model/settings/settings_v1_data.h"

namespace Brevanto::Sudoku {

/// The first use in a run loads the record, copies the remote values into it and saves it.
class SettingsV1 final : public Referable {
public:
    SettingsV1();
    static SettingsV1& Instance();

    // Like the other getters, this goes through `Data()`, so even a plain read can be the first
    // use that loads and saves the record.
    static int32_t SessionCount() { return Data().SessionCount; }
    // Only the switch. The number of errors is a separate value, `ErrorLimit()`.
    static bool MistakeLimit() { return Data().MistakeLimit; }
    static bool MistakeAutoCheck() { return Data().MistakeAutoCheck; }
    static bool NumberLock() { return Data().NumberLock; }
    static bool NotesAutoRemoval() { return Data().NotesAutoRemoval; }
    static bool ShowTimer() { return Data().ShowTimer; }
    static bool SoundEffects() { return Data().SoundEffects; }
    static bool BackgroundAudio() { return Data().BackgroundAudio; }
    static bool HighlightDuplicates() { return Data().HighlightDuplicates; }
    static bool HighlightIdentical() { return Data().HighlightIdentical; }
    static bool HighlightAreas() { return Data().HighlightAreas; }
    static bool HideUsedNumbers() { return Data().HideUsedNumbers; }
    static bool HideMiniGrids() { return Data().HideMiniGrids; }
    static int32_t ThemeID() { return Data().ThemeID; }
    static bool AppRaterDisabled() { return Data().AppRaterDisabled; }
    static int32_t TotalWins() { return Data().TotalWins; }
    // Refers to the string inside the record, so a reference that is kept shows the new text after
    // `SetLanguageCode`. Copy it if the old value is needed.
    static const std::string& LanguageCode() { return Data().LanguageCode; }
    // Tells that the permission was requested, not that it was granted.
    static bool HasSeenPush() { return Data().HasSeenPush; }
    static int32_t CampaignSequenceCount() { return Data().CampaignSequenceCount; }
    // This value and the two steps after it are not among those that a remote update copies. They
    // come from the stored record or from the defaults, while the sequence count and the sequence
    // step can be set remotely.
    static int32_t CampaignLevelCycle() { return Data().CampaignLevelCycle; }
    static int32_t CampaignChallengeStep() { return Data().CampaignChallengeStep; }
    static int32_t CampaignGiftStep() { return Data().CampaignGiftStep; }
    static int32_t CampaignSequenceStep() { return Data().CampaignSequenceStep; }
    // The defaults do not set this one, so a new record keeps 0 unless the remote configuration
    // supplies a number. The same holds for `GiftRewardHints()`.
    static int32_t StartingHints() { return Data().StartingHints; }
    static int32_t DefaultRewardHints() { return Data().DefaultRewardHints; }
    static int32_t LevelRewardHints() { return Data().LevelRewardHints; }
    static int32_t GiftRewardHints() { return Data().GiftRewardHints; }
    static int32_t ChallengeRewardHints() { return Data().ChallengeRewardHints; }
    static int32_t DailyCupRewardHints() { return Data().DailyCupRewardHints; }
    static int32_t ErrorLimit() { return Data().ErrorLimit; }
    static int32_t AdHintReceived() { return Data().AdHintReceived; }
    // After a remote copy the optional holds a value even if the cascade has no entries, so test
    // its length as well as its presence.
    static const std::optional<Quorrel::Ads::AdCascade>& AdCascade() { return Data().AdCascade; }
    // The text and the three values below are separate members. Changing one does not update the
    // others.
    static const std::string& IDFA() { return Data().IDFA; }
    static bool IDFA_ShouldShowOnStartup() { return Data().IDFA_ShouldShowOnStartup; }
    static int32_t IDFA_WinsToShow() { return Data().IDFA_WinsToShow; }
    static int32_t IDFA_SessionsToShow() { return Data().IDFA_SessionsToShow; }
    // `SetCampaignScoreThresholds` replaces the contents, so iterators and element references
    // taken from this vector do not outlast that call.
    static const std::vector<float>& CampaignScoreThresholds() { return Data().CampaignScoreThresholds; }
    // Read from the instance, because the flag is not part of the stored record.
    static bool RemoteConfigProcessed() { return Instance().RemoteConfigProcessed_; }

    // Both checks only read the counters and record nothing about an offer, so they repeat their
    // answer until a counter or a setting changes.
    static bool CanShowInterstitial();
    static bool CanShowAppRater();

    // These save the record.
    static void Save();
    // Takes the string by value and moves it in, so a temporary is not copied.
    static void SetLanguageCode(std::string code);
    static void RegisterWin();
    static void RegisterPuzzleOpen();
    // No function here turns the offer back on.
    static void DisableAppRater();
    /// Asks for the notification permission once, after the first win.
    static void EnablePush();

    // These leave the saving to the caller.
    static void RegisterSession();
    // Stores the number as given, without a range check.
    static void SetTheme(int32_t themeID) { Data().ThemeID = themeID; }
    static void SetCampaignScoreThresholds(std::vector<float> newThresholds);
    // Like the other `Toggle` functions, this sets the given value and does not flip the current
    // one. The change is seen by the getters at once but reaches storage only with a later save.
    static void ToggleMistakeLimit(bool isActive) { Data().MistakeLimit = isActive; }
    static void ToggleMistakeAutoCheck(bool isActive) { Data().MistakeAutoCheck = isActive; }
    static void ToggleNumberLock(bool isActive) { Data().NumberLock = isActive; }
    static void ToggleNotesAutoRemoval(bool isActive) { Data().NotesAutoRemoval = isActive; }
    static void ToggleShowTimer(bool isActive) { Data().ShowTimer = isActive; }
    static void ToggleSoundEffects(bool isActive) { Data().SoundEffects = isActive; }
    static void ToggleBackgroundAudio(bool isActive) { Data().BackgroundAudio = isActive; }
    static void ToggleHighlightDuplicates(bool isActive) { Data().HighlightDuplicates = isActive; }
    static void ToggleHighlightIdentical(bool isActive) { Data().HighlightIdentical = isActive; }
    static void ToggleHighlightAreas(bool isActive) { Data().HighlightAreas = isActive; }
    static void ToggleHideUsedNumbers(bool isActive) { Data().HideUsedNumbers = isActive; }
    // True hides the mini grids: the argument goes into `HideMiniGrids` unchanged.
    static void ToggleMiniGrids(bool isActive) { Data().HideMiniGrids = isActive; }

    // The handler of the remote update signal, which the constructor also calls once itself. It
    // overwrites the matching values in the record and then saves.
    void OnRemoteConfigUpdated();

private:
    // Gives the live record, not a copy. It must not be used while the constructor runs, because
    // it asks for the instance.
    static SettingsV1Data& Data() { return Instance().Data_; }

    // Loaded in the constructor's initialiser list, so it is filled before the constructor's body
    // works on it.
    SettingsV1Data Data_;
    // Starts as false in each run, since it is not saved with the record.
    bool RemoteConfigProcessed_ = false;
};

} // namespace Brevanto::Sudoku
