/*
 * Keeps the objects in step with `panelIndex`: `SetPageIndex` stores the index, and
 * `ShowCurrentPanel` then goes through the whole list, switching each object on or off.
 */
#include "foundation/essentials/extras/panel_group.h"

#include "foundation/essentials/extras/tab_group.h"

namespace Quorrel::Essentials {

REGISTER_COMPONENT(PanelGroup);

void PanelGroup::Describe(Fields& fields)
{
    fields("panels", panels)("tabGroup", tabGroup)("panelIndex", panelIndex);
}

void PanelGroup::SetPageIndex(int index)
{
    panelIndex = index;
    ShowCurrentPanel();
}

void PanelGroup::ShowCurrentPanel()
{
    for (int index = 0; index < std::ssize(panels); ++index)
        panels[index]->SetActive(index == panelIndex);
}

} // namespace Quorrel::Essentials
