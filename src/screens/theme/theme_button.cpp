/*
 * Shows a theme's title in the current language and marks the entry while it is selected.
 */
#include "screens/theme/theme_button.h"

#include "foundation/localization/localized_text.h"

namespace Brevanto::Sudoku::UI {

REGISTER_COMPONENT(ThemeButton);

void ThemeButton::Describe(Fields& fields)
{
    UIButton::Describe(fields);
    fields("Title", Title)("SelectedToggle", SelectedToggle)("SelectedOverlay", SelectedOverlay);
    fields("AssignedTheme", AssignedTheme)("_TitleKey", TitleKey_);
}

void ThemeButton::Initialize(LocalizationKeyEnum key)
{
    // Kept so that a change of language can write the title again.
    TitleKey_ = key;
    OnLanguageChanged();
}

void ThemeButton::OnLanguageChanged()
{
    // Without a key the title keeps the text it has.
    if (TitleKey_ != LocalizationKeyEnum::None)
        SetLocalizedText(Title, TitleKey_, FontKeyEnum::SHADOW);
}

void ThemeButton::SelectButton(bool selected)
{
    SetActive(SelectedToggle, selected);
    if (SelectedOverlay)
        SelectedOverlay->SetEnabled(selected);
}

} // namespace Brevanto::Sudoku::UI
