/*
 * Converts positions between the local spaces of two rectangles by way of the screen, and empties
 * a parent.
 */
#include "foundation/essentials/ui_utils.h"

namespace Quorrel {

Vec2 Essentials::UIUtils::SwitchToRect(const SceneObject& from, const SceneObject& to)
{
    const Vec2 screenPoint = from.Place().LocalToScreen().Origin + from.Place().LocalRect().Center();
    return to.Place().Position() + to.Place().ScreenToLocal(screenPoint) - to.Place().LocalRect().Center();
}

Vec2 Utilities::SwitchToRect(const SceneObject& from, const SceneObject& to)
{
    return to.Place().ScreenToLocal(from.Place().LocalToScreen().Origin);
}

void Utilities::DestroyAllChildren(SceneObject& parent)
{
    // Counting down keeps the remaining indices valid even if a child leaves the list at once.
    for (int index = parent.ChildCount() - 1; index >= 0; --index)
        parent.Child(index).Destroy();
}

} // namespace Quorrel
