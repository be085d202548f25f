// The player's switches.

#pragma once

#include "foundation/essentials/persistent_data_helper.h"

namespace Brevanto::Sudoku {

// The initialisers below are the defaults themselves: `Initialize` copies a freshly constructed
// object, so changing one here also changes what a reset gives.
struct SettingsData : Quorrel::Essentials::PersistentDataHelper<SettingsData> {
    static constexpr const char* FileName = "settings_data";
    // Serves both as the starting limit and as the replacement for a count below 1.
    static constexpr int32_t DefaultErrorLimit = 3;

    bool MusicToggle = true;
    bool SFXToggle = true;
    bool NotificationsToggle = true;
    bool DifficultyToggle = true;
    bool TimeToggle = true;
    bool ErrorLimitToggle = true;
    // Kept apart from `ErrorLimitToggle`, so the number survives while the limit is switched off.
    int32_t ErrorLimitCount = DefaultErrorLimit;
    bool ErrorVerificationToggle = true;
    bool CorrectVerificationToggle = true;
    bool BoardHighlightToggle = true;
    bool TwinsHighlightToggle = true;
    bool RepeatedHighlightToggle = true;
    bool AutomaticNotesToggle = true;
    bool QuickMarkToggle = true;
    bool AutocompleteToggle = true;
    bool NumbersOnTopToggle = true;
    bool HideNumbersToggle = true;
    bool ExtraInfoToggle = true;
    bool ProgressionBarToggle = true;
    // The one switch that starts off.
    bool NumberCountToggle = false;
    bool BoardAnimationsToggle = true;
    bool ExtraAnimationsToggle = true;

    /// Puts every setting back to its default.
    void Initialize();

    void Describe(Fields& fields);
    // Corrects the record in memory only and does not save it.
    void AfterRead();
};

} // namespace Brevanto::Sudoku
