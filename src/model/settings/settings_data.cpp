/*
 * Resets the player's switches, names them for `Fields` and replaces an unusable error limit.
 */
#include "model/settings/settings_data.h"

namespace Brevanto::Sudoku {

void SettingsData::Initialize()
{
    SettingsData defaults;
    // The assignment below copies the inherited part too. Without this line the record would lose
    // its own path and take that of the fresh object.
    defaults.FilePath = FilePath;
    *this = defaults;
}

void SettingsData::Describe(Fields& fields)
{
    fields("_MusicToggle", MusicToggle);
    fields("_SFXToggle", SFXToggle);
    fields("_NotificationsToggle", NotificationsToggle);
    fields("_DifficultyToggle", DifficultyToggle);
    fields("_TimeToggle", TimeToggle);
    fields("_ErrorLimitToggle", ErrorLimitToggle);
    fields("_ErrorLimitCount", ErrorLimitCount);
    fields("_ErrorVerificationToggle", ErrorVerificationToggle);
    fields("_CorrectVerificationToggle", CorrectVerificationToggle);
    fields("_BoardHighlightToggle", BoardHighlightToggle);
    fields("_TwinsHighlightToggle", TwinsHighlightToggle);
    fields("_RepeatedHighlightToggle", RepeatedHighlightToggle);
    fields("_AutomaticNotesToggle", AutomaticNotesToggle);
    fields("_QuickMarkToggle", QuickMarkToggle);
    fields("_AutocompleteToggle", AutocompleteToggle);
    fields("_NumbersOnTopToggle", NumbersOnTopToggle);
    fields("_HideNumbersToggle", HideNumbersToggle);
    fields("_ExtraInfoToggle", ExtraInfoToggle);
    fields("_ProgressionBarToggle", ProgressionBarToggle);
    fields("_NumberCountToggle", NumberCountToggle);
    fields("_BoardAnimationsToggle", BoardAnimationsToggle);
    fields("_ExtraAnimationsToggle", ExtraAnimationsToggle);
}

void SettingsData::AfterRead()
{
    // A limit of 0 or less becomes 3, while 1 and above are kept, with no upper bound. The switch
    // `ErrorLimitToggle` is not touched, so a repaired count does not turn the limit on or off.
    if (ErrorLimitCount < 1)
        ErrorLimitCount = DefaultErrorLimit;
}

} // namespace Brevanto::Sudoku
