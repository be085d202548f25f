// One press of the pointer, from its landing to its release: a tap or a drag.

#pragma once

#include "engine/input/pointer.h"

inline namespace Engine {

/// An exception from a handler is logged as a fault, and the press goes on.
class Press {
public:
    explicit Press(Vec2 position);

    void MoveTo(Vec2 position);
    void Release();
    /// Ends it without a click.
    void Cancel();

private:
    void Hover(SceneObject* target);
    void LetGo();

    PointerEvent Event_;
    Ref<SceneObject> Hovered_;
    /// What a release would click.
    Ref<SceneObject> Pressed_;
    Ref<SceneObject> Draggable_;
    bool Dragging_ = false;
};

/// Offers the notches to the drag handlers under the point, innermost first, until one uses them.
void TurnWheel(Vec2 position, Vec2 notches);

} // namespace Engine
