// A set of tabs of which one is selected.

#pragma once

#include "engine/core/color.h"
#include "foundation/essentials/extras/panel_group.h"
#include "foundation/essentials/extras/tab_button.h"

#include <vector>

namespace Quorrel::Essentials {

class TabGroup final : public Component {
public:
    /// What selecting a tab does: perform the tabs' actions, show the panel at the tab's sibling index, or both.
    enum class PanelType { Both, Callbacks, PanelGroup };

    void Describe(Fields& fields) override;

    /// The initial tab becomes the active one, with no action performed and no panel switched.
    void Subscribe(TabButton& button);
    void OnTabEnter(TabButton& button);
    void OnTabSelected(TabButton& button);
    void ResetTabs();

    PanelType panelType = PanelType::Both;
    std::vector<Ref<TabButton>> tabButtons;
    Color tabIdle;
    Color tabHover;
    Color tabActive;
    Ref<TabButton> initialTab;
    Ref<TabButton> activeTab;
    Ref<PanelGroup> panelGroup;
};

NAME_ENUM(TabGroup::PanelType, Both, Callbacks, PanelGroup)

} // namespace Quorrel::Essentials
