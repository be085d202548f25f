/*
 * Lets the base Button handle each pointer event first and then raises the matching signal, so a
 * listener that reads the button sees it as it is after that handling.
 */
#include "foundation/essentials/button_extension.h"

namespace Quorrel {

REGISTER_COMPONENT(ButtonExtension);

void ButtonExtension::OnPointerDown(const PointerEvent& event)
{
    Button::OnPointerDown(event);
    onPointerDown.Raise();
}

void ButtonExtension::OnPointerUp(const PointerEvent& event)
{
    Button::OnPointerUp(event);
    onPointerUp.Raise();
}

void ButtonExtension::OnPointerEnter(const PointerEvent& event)
{
    Button::OnPointerEnter(event);
    onPointerEnter.Raise();
}

void ButtonExtension::OnPointerExit(const PointerEvent& event)
{
    Button::OnPointerExit(event);
    onPointerExit.Raise();
}

} // namespace Quorrel
