// Which objects a point of the screen falls on.

#pragma once

#include "engine/input/pointer.h"
#include "engine/render/drawing_order.h"
#include "engine/scene/scene_object.h"

#include <vector>

inline namespace Engine {

/// The targets that take taps at the moment it is made. It holds until the tree next changes.
class HitTest {
public:
    HitTest();

    /// Topmost first.
    std::vector<SceneObject*> TargetsAt(Vec2 point) const;
    /// Null when there is none.
    SceneObject* TopAt(Vec2 point) const;
    /// The object that a tap at the point would be delivered to, or null.
    SceneObject* ReceiverAt(Vec2 point) const;

private:
    std::vector<PlacedObject> Targets_;
};

template <typename Handler>
Handler* AsRunning(Component& component)
{
    return component.IsRunning() ? dynamic_cast<Handler*>(&component) : nullptr;
}

template <typename Handler>
bool HasRunning(const SceneObject& object)
{
    return std::ranges::any_of(object.Components(),
                               [](const auto& each) { return AsRunning<Handler>(*each) != nullptr; });
}

/// The object or its nearest ancestor with a running `Handler`; null when there is none.
template <typename Handler>
SceneObject* NearestWith(SceneObject* object)
{
    while (object && !HasRunning<Handler>(*object))
        object = object->Parent();
    return object;
}

} // namespace Engine
