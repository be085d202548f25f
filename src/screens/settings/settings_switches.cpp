// The settings screen's switches and its slider, and what each does besides being stored.

#include "foundation/analytics/analytics_manager.h"
#include "game/board/board_manager.h"
#include "game/store/sudoku_store.h"
#include "model/bank/puzzle_provider.h"
#include "model/puzzle/sudoku_puzzle.h"
#include "screens/settings/ui_settings_screen.h"
#include "services/audio/audio_manager.h"

#include <fmt/format.h>

namespace Brevanto::Sudoku::UI {

using Analytics::AnalyticsManager;
using Caption = LocalizationKeyEnum;

// One row of the table that drives the switches. A row and its widget in Toggles_ share the same
// index, so the loops below can go through both together. Log and Effect may be null and are then
// skipped.
struct UISettingsScreen::Switch {
    /// The template's field.
    const char* Name;
    // Points to a member and not to a stored value, so the table needs no settings object, and the
    // value is looked up in the store at each use.
    bool SettingsData::*Value;
    Caption Title;
    Caption Text;
    void (AnalyticsManager::*Log)() = nullptr;
    // Called with true after a change by the player and with false at a push, when the stored
    // value has not been flipped.
    void (UISettingsScreen::*Effect)(bool switchToggle) = nullptr;
};

// The order counts at a push: of the progress bar and the number count, the first decides.
const std::array<UISettingsScreen::Switch, UISettingsScreen::SwitchCount> UISettingsScreen::Switches{{
    {"MusicToggle", &SettingsData::MusicToggle, Caption::MUSIC, Caption::MUSIC_TEXT,
     &AnalyticsManager::LogMusicSettingChanged, &UISettingsScreen::OnMusicToggle},
    {"SFXToggle", &SettingsData::SFXToggle, Caption::SOUND_EFFECTS, Caption::SOUND_EFFECTS_TEXT,
     &AnalyticsManager::LogSoundSettingChanged},
    {"NotificationsToggle", &SettingsData::NotificationsToggle, Caption::NOTIFICATIONS, Caption::NOTIFICATIONS_TEXT,
     &AnalyticsManager::LogNotificationsSettingChanged},
    {"DifficultyToggle", &SettingsData::DifficultyToggle, Caption::DIFFICULTY, Caption::DIFFICULTY_TEXT,
     &AnalyticsManager::LogDifficultySettingChanged},
    {"TimeToggle", &SettingsData::TimeToggle, Caption::TIME, Caption::TIME_TEXT,
     &AnalyticsManager::LogTimeSettingChanged},
    {"ErrorLimitToggle", &SettingsData::ErrorLimitToggle, Caption::ERROR_LIMIT, Caption::ERROR_LIMIT_TEXT,
     &AnalyticsManager::LogErrorSettingChanged, &UISettingsScreen::OnErrorLimitToggle},
    {"ErrorVerificationToggle", &SettingsData::ErrorVerificationToggle, Caption::ERROR_VERIFICATION,
     Caption::ERROR_VERIFICATION_TEXT, &AnalyticsManager::LogErrorVerificationSettingChanged},
    {"CorrectVerificationToggle", &SettingsData::CorrectVerificationToggle, Caption::CORRECT_VERIFICATION,
     Caption::CORRECT_VERIFICATION_TEXT},
    {"BoardHighlightToggle", &SettingsData::BoardHighlightToggle, Caption::BOARD_HIGHLIGHT,
     Caption::BOARD_HIGHLIGHT_TEXT, &AnalyticsManager::LogBoardHighlightsSettingChanged},
    {"TwinsHighlightToggle", &SettingsData::TwinsHighlightToggle, Caption::TWINS_HIGHLIGHT,
     Caption::TWINS_HIGHLIGHT_TEXT, &AnalyticsManager::LogTwinHighlightsSettingChanged},
    {"RepeatedHighlightToggle", &SettingsData::RepeatedHighlightToggle, Caption::REPEATED_HIGHLIGHT,
     Caption::REPEATED_HIGHLIGHT_TEXT},
    {"AutomaticNotesToggle", &SettingsData::AutomaticNotesToggle, Caption::AUTOMATIC_NOTES,
     Caption::AUTOMATIC_NOTES_TEXT, &AnalyticsManager::LogAutomaticNotesSettingChanged},
    {"QuickMarkToggle", &SettingsData::QuickMarkToggle, Caption::QUICK_MARK, Caption::QUICK_MARK_TEXT,
     &AnalyticsManager::LogQuickMarkSettingChanged},
    {"AutocompleteToggle", &SettingsData::AutocompleteToggle, Caption::AUTOCOMPLETE, Caption::AUTOCOMPLETE_TEXT,
     &AnalyticsManager::LogAutocompleteSettingChanged, &UISettingsScreen::OnAutocompleteToggle},
    {"NumbersOnTopToggle", &SettingsData::NumbersOnTopToggle, Caption::NUMBERS_TOP, Caption::NUMBERS_TOP_TEXT,
     &AnalyticsManager::LogNumbersTopSettingChanged},
    {"HideNumbersToggle", &SettingsData::HideNumbersToggle, Caption::HIDE_NUMBERS, Caption::HIDE_NUMBERS_TEXT},
    {"ExtraInfoToggle", &SettingsData::ExtraInfoToggle, Caption::EXTRA_INFO, Caption::EXTRA_INFO_TEXT,
     &AnalyticsManager::LogExtraInfoSettingChanged, &UISettingsScreen::OnExtraInfoToggle},
    {"ProgressionBarToggle", &SettingsData::ProgressionBarToggle, Caption::PROGRESSION_BAR,
     Caption::PROGRESSION_BAR_TEXT, &AnalyticsManager::LogProgressBarSettingChanged,
     &UISettingsScreen::OnProgressionBarToggle},
    {"NumberCountToggle", &SettingsData::NumberCountToggle, Caption::NUMBER_COUNT, Caption::NUMBER_COUNT_TEXT,
     &AnalyticsManager::LogNumberCountSettingChanged, &UISettingsScreen::OnNumberCountToggle},
    {"BoardAnimationsToggle", &SettingsData::BoardAnimationsToggle, Caption::BOARD_ANIMATIONS,
     Caption::BOARD_ANIMATIONS_TEXT, &AnalyticsManager::LogBoardAnimationSettingChanged,
     &UISettingsScreen::OnBoardAnimationsToggle},
    {"ExtraAnimationsToggle", &SettingsData::ExtraAnimationsToggle, Caption::EXTRA_EFFECTS, Caption::EXTRA_EFFECTS_TEXT,
     &AnalyticsManager::LogBoardAnimationExtraSettingChanged},
}};

namespace {

// Hands out the store's own settings by reference, so a write through it is seen at once by the
// other readers. Keeping it beyond the run takes a Save as well.
SettingsData& StoredSettings()
{
    return SudokuStore::Instance()->SettingsData();
}

/// After each change by the player, so that a run that is killed keeps it. The write is made off the frame, and one
/// that a later change overtakes is skipped.
void KeepSettings()
{
    StoredSettings().Save();
}

/// A panel that is as it should be is left alone, so that the rows stand still when the screen opens.
void Unfold(Quorrel::AnimationHelper& panel, bool open)
{
    // Clip 0 opens a panel and clip 1 closes it. A panel whose Index is already 0 is therefore not
    // played again when asked to open.
    if (const int clip = open ? 0 : 1; panel.Index != clip)
        panel.PlayClip(clip);
}

/// A stricter limit could end the game in play at a stroke, so it waits for the next. The player is told once a game.
void PostponeLimitChange(bool SudokuPuzzle::*pending)
{
    SudokuStore& store = *SudokuStore::Instance();
    const std::shared_ptr<SudokuPuzzle> puzzle = store.CurrentPuzzle();
    // The exchange must stay last: it marks the change as pending, and the tests before it keep
    // that from happening outside a game, with the limit switched off or without a puzzle. If the
    // mark was already there, the call ends without a message.
    if (!store.InGameMode || !StoredSettings().ErrorLimitToggle || !puzzle || std::exchange(*puzzle.*pending, true))
        return;
    store.ShowGenericMessagePopup(Caption::SETTING_CHANGED_TEXT, Caption::SETTING_CHANGED_MESSAGE);
}

/// The tutorial's puzzle can come up in an ordinary game too, but only the tutorial starts it with no limit whatever
/// the switch says.
bool IsTutorialGame(const SudokuPuzzle& puzzle)
{
    return !puzzle.MistakeLimit && puzzle.ID == PuzzleProvider::GetOnBoardingPuzzle().PuzzleID;
}

} // namespace

void UISettingsScreen::DescribeSwitches(Fields& fields)
{
    // The names are the keys by which a template's fields find their widgets, so renaming one in
    // the table unbinds its switch.
    for (size_t index = 0; index < SwitchCount; ++index)
        fields(Switches[index].Name, Toggles_[index]);
}

void UISettingsScreen::SetupSwitches()
{
    for (size_t index = 0; index < SwitchCount; ++index) {
        const Switch& setting = Switches[index];
        Toggles_[index]->Initialize(setting.Title, setting.Text, StoredSettings().*setting.Value, ToggleSwitchSpeed,
                                    FontKeyEnum::BOLD_SHADOW, FontKeyEnum::NORMAL);
        // Captures the index and finds the row again at the click.
        Toggles_[index]->AddOnClickListener([this, index] {
            OnToggle(Switches[index], true);
            // Draws all the switches, not just the one clicked, because an effect can flip
            // another: switching the progress bar on switches the number count off.
            DrawSwitches(false);
        });
    }

    // The value is set before the listener is connected. The other way round, filling in the
    // stored limit could pass for a change by the player, with a save and perhaps a message.
    ErrorLimitSlider->SetValue(static_cast<float>(StoredSettings().ErrorLimitCount));
    ErrorLimitSlider->OnValueChanged.Connect(*this, &UISettingsScreen::OnErrorLimitChanged);
}

// Brings the screen in line with the stored settings without flipping, logging or saving. If the
// progress bar and the number count are both stored as on, the bar's effect comes first and
// switches the count off, and the count's effect then leaves the bar on. If both are off, the same
// order ends with the count on.
void UISettingsScreen::ApplySwitches()
{
    for (const Switch& setting : Switches)
        OnToggle(setting, false);
    // Drawn after all the effects, since they may have changed values that belong to other rows.
    DrawSwitches(true);
}

void UISettingsScreen::DrawSwitches(bool instant)
{
    for (size_t index = 0; index < SwitchCount; ++index)
        Toggles_[index]->SetToggle(StoredSettings().*Switches[index].Value, ToggleSwitchSpeed, instant);
}

// The order matters for a change by the player. The value is flipped first because the effects
// read the new one from the store, and the save comes last so that it includes what an effect
// wrote to another switch.
void UISettingsScreen::OnToggle(const Switch& setting, bool switchToggle)
{
    if (switchToggle) {
        bool& value = StoredSettings().*setting.Value;
        value = !value;
        if (setting.Log)
            (AnalyticsManager::Instance().*setting.Log)();
    }
    if (setting.Effect)
        (this->*setting.Effect)(switchToggle);
    if (switchToggle)
        KeepSettings();
}

void UISettingsScreen::OnMusicToggle(bool switchToggle)
{
    // A push needs nothing here, as OnPush asks for its music itself.
    if (!switchToggle)
        return;
    if (StoredSettings().MusicToggle)
        Audio::AudioManager::Instance().PlayLastMusic();
    else
        Audio::AudioManager::Instance().StopAllMusic();
}

void UISettingsScreen::OnErrorLimitToggle(bool switchToggle)
{
    const bool limited = StoredSettings().ErrorLimitToggle;
    // The container follows the switch at a push too, while the message is only for a change by
    // the player.
    Unfold(*ErrorLimitContainer, limited);
    if (switchToggle)
        PostponeLimitChange(&SudokuPuzzle::MistakeLimitPending);
    // The tutorial's game is passed over, so that opening this screen during it does not give it a
    // limit.
    if (const auto puzzle = SudokuStore::Instance()->CurrentPuzzle(); puzzle && !IsTutorialGame(*puzzle))
        puzzle->MistakeLimit = limited;
}

void UISettingsScreen::OnAutocompleteToggle(bool switchToggle)
{
    // Checks the board right after the player switches this on. At a push, or when it is switched
    // off, there is nothing to check.
    if (switchToggle && StoredSettings().AutocompleteToggle)
        BoardManager::Instance().ForceCheckAutoComplete();
}

// Leaves its argument unused, because the container has to match the stored value at a push as
// well as after a click.
void UISettingsScreen::OnExtraInfoToggle(bool)
{
    Unfold(*ExtraInfoContainer, StoredSettings().ExtraInfoToggle);
}

// Together with OnNumberCountToggle this keeps exactly one of the two on: whichever effect runs
// sets the other switch to the opposite of its own. Switching the bar off therefore switches the
// count on.
void UISettingsScreen::OnProgressionBarToggle(bool)
{
    StoredSettings().NumberCountToggle = !StoredSettings().ProgressionBarToggle;
}

void UISettingsScreen::OnNumberCountToggle(bool)
{
    StoredSettings().ProgressionBarToggle = !StoredSettings().NumberCountToggle;
}

// The container is folded away while board animations are off, at a push as after a click.
void UISettingsScreen::OnBoardAnimationsToggle(bool)
{
    Unfold(*ExtraEffectsContainer, StoredSettings().BoardAnimationsToggle);
}

void UISettingsScreen::OnErrorLimitChanged(float value)
{
    ErrorLimitText->SetText(fmt::format("{}", value));
    StoredSettings().ErrorLimitCount = static_cast<int32_t>(value);
    KeepSettings();
    // A drag can report many values, and only the first change after a push gets as far as the
    // message. OnPush clears the flag again.
    if (!std::exchange(ShownWarningErrorPrompt_, true))
        PostponeLimitChange(&SudokuPuzzle::MaxErrorsPending);
}

} // namespace Brevanto::Sudoku::UI
