/*
 * Shows one of two bars, hides the other and initializes the one shown, each time a screen gains
 * the focus.
 */
#include "screens/widgets/notch_elements.h"

#include "foundation/screens/ui_manager.h"
#include "theming/theme_manager.h"

namespace Brevanto::Sudoku::UI {

REGISTER_COMPONENT(NotchElements);

void NotchElements::Describe(Fields& fields)
{
    fields("DarkTheme", DarkTheme)("DarkNotch", DarkNotch)("LightNotch", LightNotch);
}

void NotchElements::UpdateNotch(const ScreenID& screen)
{
    // With no theme set, or no theme manager yet, the theme counts as not dark; the order of the
    // tests keeps the theme data from being read too early.
    const bool darkTheme =
        DarkTheme && ThemeManager::Instantiated() && ThemeManager::ThemesData().CurrentTheme == DarkTheme->ID;
    // The finish screen takes the light bar under any theme.
    const bool light = darkTheme || screen == ScreenIDs::FINISH_SCREEN;
    SetActive(DarkNotch, !light);
    SetActive(LightNotch, light);
    if (const Ref<NotchVariant>& shown = light ? LightNotch : DarkNotch)
        shown->Initialize();
}

void NotchElements::OnStart()
{
    if (DarkNotch || LightNotch)
        UIManager::OnFocusGained().Connect(*this, &NotchElements::UpdateNotch);
}

} // namespace Brevanto::Sudoku::UI
