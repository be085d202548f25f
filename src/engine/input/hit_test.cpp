/*
 * Takes a snapshot of the objects that accept taps and answers point queries against it. The
 * constructor walks the drawing order backwards, so the stored list runs from the topmost target
 * down, and the queries build on one another from there.
 */
#include "engine/input/hit_test.h"

#include "engine/render/camera.h"

#include <ranges>

inline namespace Engine {

REGISTER_COMPONENT(TapBlocker);
REGISTER_COMPONENT(Raycaster);
REGISTER_COMPONENT(WorldRaycaster);

namespace {

// A canvas with no raycaster above it counts as on, while a world object needs a main camera whose
// object has a running world raycaster.
bool IsSwitchedOn(const PlacedObject& placed)
{
    if (placed.OnCanvas) {
        const Raycaster* raycaster = placed.Object->GetInParents<Raycaster>();
        return !raycaster || raycaster->IsEnabled();
    }
    const Camera* camera = Camera::Main();
    return camera && HasRunning<WorldRaycaster>(camera->Object());
}

bool TakesTaps(const PlacedObject& placed)
{
    const SceneObject& object = *placed.Object;
    return placed.BlocksTaps && (HasRunning<PointerHandler>(object) || HasRunning<DragHandler>(object)) &&
           IsSwitchedOn(placed);
}

} // namespace

HitTest::HitTest()
{
    const std::vector<PlacedObject> objects = ObjectsInDrawingOrder();
    for (PlacedObject placed : objects | std::views::reverse | std::views::filter(TakesTaps)) {
        // A pressed button must not shrink away from under the finger.
        const float swell = 1 / std::max(placed.Object->Place().Squeeze(), 0.1f);
        // Scales the local rectangle about its centre to undo the squeeze. With a squeeze of 0.5
        // and a centre at 50, swell is 2 and the offset -50, so 50 stays at 50 and 0 moves to -50.
        // The floor of 0.1 keeps the factor at 10 or less.
        placed.ToScreen =
            placed.ToScreen * Affine{{swell, 0}, {0, swell}, placed.Object->Place().LocalRect().Center() * (1 - swell)};
        Targets_.push_back(placed);
    }
}

std::vector<SceneObject*> HitTest::TargetsAt(Vec2 point) const
{
    std::vector<SceneObject*> found;
    for (const PlacedObject& target : Targets_) {
        if (target.Contains(point))
            found.push_back(target.Object);
    }
    return found;
}

SceneObject* HitTest::TopAt(Vec2 point) const
{
    const std::vector<SceneObject*> found = TargetsAt(point);
    return found.empty() ? nullptr : found.front();
}

// Climbs from the topmost target alone, so a target lying beneath it gets nothing even when no
// ancestor handles pointers.
SceneObject* HitTest::ReceiverAt(Vec2 point) const
{
    return NearestWith<PointerHandler>(TopAt(point));
}

} // namespace Engine
