/*
 * Keeps track of the active tab and colours the buttons to match. Buttons add themselves through
 * `Subscribe` and report pointer events here.
 */
#include "foundation/essentials/extras/tab_group.h"

namespace Quorrel::Essentials {

REGISTER_COMPONENT(TabGroup);

void TabGroup::Describe(Fields& fields)
{
    fields("panelType", panelType)("tabIdle", tabIdle)("tabHover", tabHover)("tabActive", tabActive);
    fields("initialTab", initialTab)("panelGroup", panelGroup);
}

void TabGroup::Subscribe(TabButton& button)
{
    const bool isInitial = initialTab.Get() == &button;
    if (isInitial)
        activeTab = button;
    button.background->SetColor(isInitial ? tabActive : tabIdle);
    tabButtons.emplace_back(button);
}

void TabGroup::OnTabEnter(TabButton& button)
{
    ResetTabs();
    if (activeTab.Get() != &button)
        button.background->SetColor(tabHover);
}

void TabGroup::OnTabSelected(TabButton& button)
{
    const bool performsActions = panelType != PanelType::PanelGroup;
    // The former tab's actions run while it is still `activeTab`. Clicking the active tab again
    // performs its deselect actions and then its select actions.
    if (performsActions && activeTab)
        activeTab->Deselect();
    activeTab = button;
    if (performsActions)
        button.Select();

    if (panelType != PanelType::Callbacks && panelGroup)
        panelGroup->SetPageIndex(button.Object().SiblingIndex());
    // Has to follow the change of `activeTab`, which `ResetTabs` skips: only now does the former
    // tab turn idle.
    ResetTabs();
    button.background->SetColor(tabActive);
}

void TabGroup::ResetTabs()
{
    for (const Ref<TabButton>& button : tabButtons) {
        if (button && button != activeTab)
            button->background->SetColor(tabIdle);
    }
}

} // namespace Quorrel::Essentials
