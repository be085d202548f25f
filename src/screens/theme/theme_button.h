// One entry of the theme screen.

#pragma once

#include "engine/render/label.h"
#include "engine/scene/scene_object.h"
#include "foundation/localization/keys.h"
#include "screens/widgets/ui_button.h"
#include "theming/data/theme.h"

#include <string>

namespace Brevanto::Sudoku::UI {

class ThemeButton final : public UIButton {
public:
    Ref<Label> Title;
    /// These two show while it is selected. Each may be missing.
    Ref<SceneObject> SelectedToggle;
    Ref<Graphic> SelectedOverlay;
    Asset<Theme> AssignedTheme;

    void Describe(Fields& fields) override;

    /// Both are empty without a theme.
    std::string AssignedThemeID() const { return AssignedTheme ? AssignedTheme->ID : ""; }
    std::string AssignedThemeName() const { return AssignedTheme ? AssignedTheme->Name : ""; }

    void Initialize(LocalizationKeyEnum key);
    void OnLanguageChanged() override;
    void SelectButton(bool selected);

private:
    LocalizationKeyEnum TitleKey_ = LocalizationKeyEnum::None;
};

} // namespace Brevanto::Sudoku::UI
