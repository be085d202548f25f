/*
 * Passes pointer events on to the tab group, which does the colouring and keeps the selection.
 * `OnStart` subscribes the button, so `tabGroup` must be set by then.
 */
#include "foundation/essentials/extras/tab_button.h"

#include "foundation/essentials/extras/tab_group.h"

namespace Quorrel::Essentials {

using ToolboxTabButton = TabButton;
REGISTER_COMPONENT(ToolboxTabButton);

void TabButton::Describe(Fields& fields)
{
    fields("tabGroup", tabGroup)("onTabSelected", onTabSelected)("onTabDeselected", onTabDeselected);
}

void TabButton::OnStart()
{
    // The image must be found first, because `Subscribe` colours it at once.
    background = Object().Get<Image>();
    tabGroup->Subscribe(*this);
}

void TabButton::OnPointerClick(const PointerEvent&)
{
    tabGroup->OnTabSelected(*this);
}

void TabButton::OnPointerEnter(const PointerEvent&)
{
    tabGroup->OnTabEnter(*this);
}

void TabButton::OnPointerExit(const PointerEvent&)
{
    tabGroup->ResetTabs();
}

} // namespace Quorrel::Essentials
