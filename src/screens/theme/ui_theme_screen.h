// The choice of theme. A tap changes the theme at once.

#pragma once

#include "foundation/screens/ui_screen.h"
#include "screens/theme/theme_button.h"
#include "screens/widgets/ui_header.h"

namespace Brevanto::Sudoku::UI {

class UIThemeScreen final : public UIScreen {
public:
    Ref<UIHeader> Header;
    /// Its children that have a `ThemeButton` are the entries.
    Ref<SceneObject> ThemesContainer;

    void Describe(Fields& fields) override;

    void OnPush(const Data& data) override;
    void OnPop() override { PopFinished(); }
    void Refresh(const IFluxEvent* fluxEvent) override;

    /// With `initialization` it is not the player's choice, and is not reported.
    void OnThemeButton(const std::string& id, bool initialization);
    void SetInitialSelectedTheme();

private:
    void OnSetup() override;
    void SetupStrings();

    std::vector<Ref<ThemeButton>> Themes_;
};

} // namespace Brevanto::Sudoku::UI
