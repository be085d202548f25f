/*
 * Fits a panel to the display's safe area by setting its anchors on a resize, and does nothing
 * while that area is unchanged.
 */
#include "foundation/essentials/safe_area_panel.h"

#include "engine/render/display.h"
#include "engine/scene/placement.h"

namespace Quorrel::Essentials {

REGISTER_COMPONENT(SafeAreaPanel);

void SafeAreaPanel::OnResized()
{
    const Display& display = Display::Current();
    if (display.SafeArea() == SafeArea_)
        return;
    SafeArea_ = display.SafeArea();

    // A point at y = 100 on a display 2000 high becomes 0.05.
    const auto asFraction = [size = display.Size()](Vec2 point) { return Vec2{point.x / size.x, point.y / size.y}; };
    Place().SetAnchors(asFraction(SafeArea_.Min()), asFraction(SafeArea_.Max()));
}

} // namespace Quorrel::Essentials
