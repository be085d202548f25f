// The one path by which input arrives. The host queues it; the frame loop delivers it at the start of a frame.

#pragma once

#include "engine/core/geometry.h"
#include "engine/core/service.h"

#include <string>
#include <vector>

inline namespace Engine {

class SceneObject;

enum class Key { Backspace, Delete, Enter, Left, Right, Home, End, Backslash };

/// Positions are screen pixels from the bottom left.
class Input final : public Service<Input> {
public:
    Vec2 PointerPosition() const;
    int TouchCount() const;
    /// Whether the key went down in this frame.
    bool WasPressed(Key key) const;

    /// Every target under the point that takes taps now, topmost first.
    std::vector<SceneObject*> Raycast(Vec2 point) const;

    // The host's side.

    void QueuePointerDown(Vec2 position);
    void QueuePointerMove(Vec2 position);
    void QueuePointerUp(Vec2 position);
    /// Ends a press without a click.
    void QueuePointerCancel();
    void QueueWheel(Vec2 position, Vec2 notches);
    void QueueKey(Key key);
    void QueueText(std::string text);
    void SetTouchCount(int count);

    /// The frame loop's side.
    void Deliver();
};

} // namespace Engine
