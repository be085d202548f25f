// The settings screen's change from one tab to the other.

#include "engine/routines/scheduler.h"
#include "foundation/essentials/ui_routines.h"
#include "screens/settings/ui_settings_screen.h"

namespace Brevanto::Sudoku::UI {

void UISettingsScreen::OnTabButton(Settings_Tab tab, bool instant)
{
    TabToTransition_ = tab;
    const bool toStore = tab == Settings_Tab::Store;
    (toStore ? StoreTab : SettingsTab)->SetToggle(false, ToggleSwitchSpeed);
    (toStore ? SettingsTab : StoreTab)->SetToggle(true, ToggleSwitchSpeed, CurrentTab_ == tab);
    SwitchTabs(instant);
    OnRefresh();
}

void UISettingsScreen::SwitchTabs(bool instant)
{
    CurrentTransition_.Kill();
    CurrentTransition_ = RunRoutine(TransitionBetweenTabsRoutine(CurrentTab_, TabToTransition_, instant));
}

Routine UISettingsScreen::TransitionBetweenTabsRoutine(Settings_Tab oldTab, Settings_Tab newTab, bool instant)
{
    if (oldTab != newTab)
        HidePanel(PanelOf(oldTab));
    if (!instant) {
        ShowPanel(PlaceholderContainer);
        co_await Seconds{PlaceholderScreenTime};
    }
    HidePanel(PlaceholderContainer);

    // A cached screen, or a transition that was cut short, may have left the other panel up.
    SetActive(newTab == Settings_Tab::Store ? SettingsContainer : StoreContainer, false);
    ShowPanel(PanelOf(newTab));
    // Switches do not move while their panel is inactive.
    DrawSwitches(true);
    co_await NextFrame{};
    CurrentTab_ = newTab;
}

const UISettingsScreen::Panel& UISettingsScreen::PanelOf(Settings_Tab tab) const
{
    return tab == Settings_Tab::Store ? StoreContainer : SettingsContainer;
}

void UISettingsScreen::ShowPanel(const Panel& panel)
{
    if (!panel)
        return;
    SetActive(panel, true);
    panel->PlayClip(0);
}

void UISettingsScreen::HidePanel(const Panel& panel)
{
    if (!panel || !panel->Object().IsActiveSelf())
        return;
    panel->PlayClip(1);
    Utilities::WaitForAnimation(panel, [panel] {
        const bool shownAgain = panel->Index == 0;
        if (!shownAgain)
            SetActive(panel, false);
    });
}

} // namespace Brevanto::Sudoku::UI
