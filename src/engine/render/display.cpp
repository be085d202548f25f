/*
 * Stores the display's size and insets and announces changes to them.
 */
#include "engine/render/display.h"

#include "engine/scene/stage.h"

inline namespace Engine {

Rect Display::SafeArea() const
{
    Rect area = Rect::Between({Unsafe_.Left, Unsafe_.Bottom}, Size_ - Vec2{Unsafe_.Right, Unsafe_.Top});
    // At 1920 by 1080 without insets the column is 607.5 wide, and half of the spare 1312.5 goes
    // on each side.
    const float spare = std::max(0.0f, area.width - Size_.y * WidestAspect);
    area.x += spare / 2;
    area.width -= spare;
    return area;
}

void Display::Resize(Vec2 size, Insets unsafe)
{
    size = {std::max(1.0f, std::round(size.x)), std::max(1.0f, std::round(size.y))};
    if (size == Size_ && unsafe == Unsafe_)
        return;
    Size_ = size;
    Unsafe_ = unsafe;
    Stage::Current().MarkLayoutChanged();
    OnResized.Raise();
}

} // namespace Engine
