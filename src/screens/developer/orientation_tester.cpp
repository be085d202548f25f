/*
 * Rewrites three labels on every frame with the display's size and the orientations of the device
 * and the screen, so a turn shows without any event to listen for.
 */
#include "screens/developer/orientation_tester.h"

#include "engine/render/display.h"
#include "platform/device_info.h"

#include <fmt/format.h>

namespace Brevanto::Sudoku::UI {

REGISTER_COMPONENT(OrientationTester);

void OrientationTester::Describe(Fields& fields)
{
    fields("Resolution", Resolution)("DOrientation", DOrientation)("SOrientation", SOrientation);
}

void OrientationTester::OnFrame()
{
    const Vec2 size = Display::Current().Size();
    const Platform::DeviceInfo& device = Platform::DeviceInfo::Current();
    // The size is printed without decimals, so 1080 by 1920 reads "Res: 1080, 1920".
    Resolution->SetText(fmt::format("Res: {:.0f}, {:.0f}", size.x, size.y));
    DOrientation->SetText("D. Orientation: " + NameOf(device.DeviceOrientation()));
    SOrientation->SetText("S. Orientation: " + NameOf(device.ScreenOrientation()));
}

} // namespace Brevanto::Sudoku::UI
