/*
 * Ties a table of switches to the stored settings. Entry and toggle share an index, so Describe
 * binds the fields and OnStart connects readers and writers in plain loops. A change is written
 * and saved at once and sets ChangesOccured_, which OnDisabled turns into a single
 * SettingsChangedEvent. The language label is kept current by a callback from the localization
 * manager.
 */
#include "legacy/settings/settings_container.h"

#include "foundation/localization/localization_manager.h"
#include "foundation/localization/localized_text.h"
#include "legacy/common/dispatch.h"
#include "model/settings/settings_v1.h"

namespace Brevanto::Sudoku::Legacy {

REGISTER_COMPONENT(SettingsContainer);

namespace {

struct Switch {
    std::string_view Field;
    bool (*Read)();
    // Receives the toggle's new state, although the functions in the table are named as if they
    // flipped a value.
    void (*Write)(bool);
};

// Entry 2, _ShowTimerToggle, belongs to Toggles_[2]. A new switch needs both an entry and a larger
// SwitchCount; with the count alone, the last entry would hold null function pointers.
constexpr std::array<Switch, SettingsContainer::SwitchCount> Switches{{
    {"_SoundEffectsToggle", SettingsV1::SoundEffects, SettingsV1::ToggleSoundEffects},
    {"_BackgroundAudioToggle", SettingsV1::BackgroundAudio, SettingsV1::ToggleBackgroundAudio},
    {"_ShowTimerToggle", SettingsV1::ShowTimer, SettingsV1::ToggleShowTimer},
    {"_MistakeLimitToggle", SettingsV1::MistakeLimit, SettingsV1::ToggleMistakeLimit},
    {"_MistakeCheckToggle", SettingsV1::MistakeAutoCheck, SettingsV1::ToggleMistakeAutoCheck},
    {"_NumberLockToggle", SettingsV1::NumberLock, SettingsV1::ToggleNumberLock},
    {"_HideUsedNumbersToggle", SettingsV1::HideUsedNumbers, SettingsV1::ToggleHideUsedNumbers},
    {"_HideMiniGridsToggle", SettingsV1::HideMiniGrids, SettingsV1::ToggleMiniGrids},
    {"_HighlightDuplicatesToggle", SettingsV1::HighlightDuplicates, SettingsV1::ToggleHighlightDuplicates},
    {"_HighlightIdenticalToggle", SettingsV1::HighlightIdentical, SettingsV1::ToggleHighlightIdentical},
    {"_HighlightAreasToggle", SettingsV1::HighlightAreas, SettingsV1::ToggleHighlightAreas},
    {"_NotesAutoRemovalToggle", SettingsV1::NotesAutoRemoval, SettingsV1::ToggleNotesAutoRemoval},
}};

} // namespace

void SettingsContainer::Describe(Fields& fields)
{
    for (size_t index = 0; index < SwitchCount; ++index)
        fields(Switches[index].Field, Toggles_[index]);
    fields("_ErrorLimitDescLabel", ErrorLimitDescLabel_)("_LanguageValueLabel", LanguageValueLabel_);
}

void SettingsContainer::OnStart()
{
    LocalizationManager::Instance()->RegisterCallback(*this, [this] { OnLanguageChange(); });
    for (size_t index = 0; index < SwitchCount; ++index) {
        Toggles_[index]->Initialize(Switches[index].Read(), [this, index](bool isOn) {
            ChangesOccured_ = true;
            Switches[index].Write(isOn);
            SettingsV1::Save();
        });
    }
    OnLanguageChange();
}

void SettingsContainer::OnDisabled()
{
    // SaveChanges tests the flag that the exchange clears, so it has to come first. Three changes
    // in one visit still send one event.
    SaveChanges();
    if (std::exchange(ChangesOccured_, false))
        Dispatch(SettingsChangedEvent{});
}

void SettingsContainer::OnFocusChanged(bool focused)
{
    // The flag stays set here, so the event is still sent when the panel is hidden.
    if (!focused)
        SaveChanges();
}

void SettingsContainer::OnLanguageChange()
{
    SetLocalizedTextLiteral(LanguageValueLabel_, LocalizationManager::Instance()->CurrentLanguageName(),
                            FontKeyEnum::NORMAL);
}

void SettingsContainer::SaveChanges() const
{
    if (ChangesOccured_)
        SettingsV1::Save();
}

} // namespace Brevanto::Sudoku::Legacy
