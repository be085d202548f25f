/*
 * Answers questions of geometry by mapping rectangles into one common space, and scrolls a view to
 * a target. TransformBoundsTo is the base of the scrolling helpers: it measures content and target
 * in the viewport's space, from which ScrollRange and NormalizeScrollDistance derive the
 * normalized position that ScrollToCenter animates to.
 */
#include "foundation/essentials/utilities/layout.h"

#include "engine/input/input.h"
#include "engine/motion/tween.h"
#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/render/graphic.h"
#include "engine/ui/scroll_view.h"
#include "foundation/essentials/macros.h"

#include <algorithm>
#include <cmath>

namespace Brevanto {
namespace {

// An upright box around the mapped corners, so for a rotated object it is larger than the object,
// and overlap tests based on it can succeed where the shapes themselves do not meet.
Rect WorldBounds(const SceneObject& object)
{
    return object.Place().LocalToWorld().MapBounds(object.Place().LocalRect());
}

/// How much larger the content is than the viewport.
float ScrollRange(const ScrollView& scrollView, Axis axis)
{
    const SceneObject& viewport = scrollView.Viewport();
    const Vec2 content = Utilities::TransformBoundsTo(scrollView.Content(), viewport).Size();
    return (content - viewport.Place().Size())[static_cast<int>(axis)];
}

} // namespace

namespace Utilities {

void SetRectAnchorX(SceneObject* rect, float min, float max)
{
    if (rect)
        rect->Place().SetAnchors({min, rect->Place().AnchorMin().y}, {max, rect->Place().AnchorMax().y});
}

Rect TransformBoundsTo(const SceneObject* rect, const SceneObject& target)
{
    if (!rect)
        return {};
    // The right-hand matrix applies first: from `rect` to the world, then into `target`.
    return (target.Place().LocalToWorld().Inverse() * rect->Place().LocalToWorld())
        .MapBounds(rect->Place().LocalRect());
}

float NormalizeScrollDistance(const ScrollView& scrollView, Axis axis, float distance)
{
    const float range = ScrollRange(scrollView, axis);
    // Content smaller than the viewport has a negative range and would flip the sign, which is why
    // ScrollToCenter returns before it gets here.
    return range == 0 ? 0 : distance / range;
}

void ScrollToCenter(ScrollView& scrollView, const SceneObject& target, Axis axis, float transitionSpeed)
{
    if (ScrollRange(scrollView, axis) <= 0)
        return;

    const int along = static_cast<int>(axis);
    const SceneObject& viewport = scrollView.Viewport();
    const Vec2 offCenter = viewport.Place().LocalRect().Center() - TransformBoundsTo(&target, viewport).Center();
    const float start = scrollView.NormalizedPosition()[along];
    // With a range of 600 and a target 150 past the centre, offCenter is -150, so a start of 0.2
    // gives 0.45. The clamp stops at the ends of the content.
    const float goal = std::clamp(start - NormalizeScrollDistance(scrollView, axis, offCenter[along]), 0.0f, 1.0f);

    const auto scrollTo = [&scrollView, axis](float position) { scrollView.SetNormalizedPosition(axis, position); };
    // The completion callback sets the exact goal, whatever value the last step of the tween had.
    TweenFloat(scrollView, start, goal, transitionSpeed, scrollTo).OnComplete([=] { scrollTo(goal); });
}

bool WorldPosVisibleByCamera(Vec2 position)
{
    const Camera* camera = Camera::Main();
    if (!camera)
        return false;
    const Vec2 point = camera->InViewport(position);
    return point.x >= 0 && point.x <= 1 && point.y >= 0 && point.y <= 1;
}

bool WorldSpaceOverlaps(const SceneObject& first, const SceneObject& second)
{
    return !WorldBounds(first).Intersection(WorldBounds(second)).IsEmpty();
}

bool Vector3Equals(Vec3 a, Vec3 b, float tolerance)
{
    const Vec3 apart = a - b;
    // The comparison is strict, so a tolerance of 0 rejects even equal vectors.
    return std::abs(apart.x) < tolerance && std::abs(apart.y) < tolerance && std::abs(apart.z) < tolerance;
}

bool HasNotch()
{
    const Rect safe = Display::Current().SafeArea();
    // Only the vertical extent is compared; a cutout at the left or right does not count.
    return safe.y > 0 || safe.Max().y < Display::Current().Size().y;
}

bool IsPointerOverUIObject()
{
    const Input& input = Input::Current();
    return std::ranges::any_of(input.Raycast(input.PointerPosition()),
                               [](const SceneObject* hit) { return hit->Layer == Macros::UI_LAYER; });
}

} // namespace Utilities

bool CameraEx::IsObjectVisible(const Camera& camera, const Graphic& renderer)
{
    return !camera.VisibleWorld().Intersection(WorldBounds(renderer.Object())).IsEmpty();
}

} // namespace Brevanto
