/*
 * Enables one of two images and disables the other, following a toggle; with no toggle on the
 * object, nothing is connected.
 */
#include "screens/widgets/scroll_pagination.h"

#include "engine/ui/toggle.h"

namespace Brevanto::Sudoku::UI {

REGISTER_COMPONENT(ScrollPagination);

void ScrollPagination::OnValueChanged(bool toggled)
{
    ON->SetEnabled(toggled);
    OFF->SetEnabled(!toggled);
}

void ScrollPagination::OnCreated()
{
    if (Toggle* toggle = Object().Get<Toggle>())
        toggle->OnValueChanged.Connect(*this, &ScrollPagination::OnValueChanged);
}

} // namespace Brevanto::Sudoku::UI
