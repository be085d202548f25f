/*
 * Lets the player pick one palette from a list of toggles. Open copies the stored theme ID into
 * ThemeID_ and sets the toggles to match. A toggle turned on overwrites ThemeID_ and calls Close,
 * which writes the setting only if the two IDs differ. Close does not hide the object itself:
 * OnAnimationStart does, once the flag is down.
 */
#include "legacy/popups/theme_selector_view.h"

#include "legacy/common/named_calls.h"
#include "model/settings/settings_v1.h"

namespace Brevanto::Sudoku::Legacy {

REGISTER_COMPONENT(ThemeSelectorView);

void ThemeSelectorView::Describe(Fields& fields)
{
    fields("_Database", Database_)("_SelectorList", SelectorList_)("_Animator", Animator_);
    for (const ThemeSelectorToggle& entry : SelectorList_) {
        // OnCreated reads every entry's Theme and Close looks the ID up with At, so both rely on
        // this.
        if (!entry.Theme || !Database_ || !Database_->Values.ContainsKey(entry.Theme->ID))
            fields.Fail("_Database must hold every palette of _SelectorList");
    }
}

bool ThemeSelectorView::OnCall(std::string_view name, std::string_view)
{
    return CallByName(*this, name,
                      {{"Close", &ThemeSelectorView::Close},
                       {"OnAnimationStart", &ThemeSelectorView::OnAnimationStart},
                       {"OnAnimationEnd", &ThemeSelectorView::OnAnimationEnd}});
}

void ThemeSelectorView::OnCreated()
{
    for (const ThemeSelectorToggle& entry : SelectorList_) {
        entry.Toggle->OnValueChanged.DisconnectAll();
        entry.Toggle->OnValueChanged.Connect(*this, [this, id = entry.Theme->ID](bool isOn) {
            if (!isOn)
                return;
            ThemeID_ = id;
            Close();
        });
    }
}

void ThemeSelectorView::Open()
{
    ThemeID_ = SettingsV1::ThemeID();
    for (const ThemeSelectorToggle& entry : SelectorList_)
        entry.Toggle->SetOn(entry.Theme->ID == ThemeID_);
    Object().SetActive(true);
    // Raised after the toggles are set, because a handler run by SetOn would call Close and lower
    // it.
    Animator_->SetBool(MenuActive, true);
}

void ThemeSelectorView::Close()
{
    Animator_->SetBool(MenuActive, false);
    if (ThemeID_ == SettingsV1::ThemeID())
        return;
    SettingsV1::SetTheme(ThemeID_);
    SettingsV1::Save();
    SudokuTheme::SetTheme(Database_->Values.At(ThemeID_));
}

void ThemeSelectorView::OnAnimationStart()
{
    if (!Animator_->GetBool(MenuActive))
        Object().SetActive(false);
}

} // namespace Brevanto::Sudoku::Legacy
