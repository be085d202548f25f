/*
 * Flips the vertical axis between window and engine pixels, using the display's current height.
 */
#include "app/driver/window_space.h"

#include "engine/render/display.h"

namespace Brevanto::Sudoku::Driver {

Vec2 FromWindow(Vec2 point)
{
    return {point.x, Display::Current().Size().y - point.y};
}

Json ToWindow(const Rect& screenRect)
{
    // At a display height of 800, an upper edge at 700 becomes 100.
    const float top = Display::Current().Size().y - screenRect.Max().y;
    return Json::List{std::lround(screenRect.x), std::lround(top), std::lround(screenRect.width),
                      std::lround(screenRect.height)};
}

} // namespace Brevanto::Sudoku::Driver
