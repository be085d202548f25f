// The one path by which input arrives. The host queues it; the frame loop delivers it at the start of a frame.

#pragma once

#include "engine/core/geometry.h"
#include "engine/core/service.h"
#include "engine/input/press.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

inline namespace Engine {

class SceneObject;

enum class Key { Backspace, Delete, Enter, Left, Right, Home, End, Backslash, Escape };

/// For components.
class KeyboardHandler {
public:
    virtual void OnKey(Key key) = 0;
    virtual void OnText(const std::string& text) = 0;
    virtual void OnKeyboardLost() = 0;

protected:
    ~KeyboardHandler() = default;
};

/// Positions are screen pixels from the bottom left.
class Input final : public Service<Input> {
public:
    Vec2 PointerPosition() const { return Position_; }
    int TouchCount() const;
    /// Whether the key went down in this frame.
    bool WasPressed(Key key) const;
    /// Whether the key went up in this frame.
    bool WasReleased(Key key) const;

    /// Every target under the point that takes taps now, topmost first.
    std::vector<SceneObject*> Raycast(Vec2 point) const;

    /// The `KeyboardHandler` that gets what is typed, until a press lands elsewhere. May be null.
    Component* KeyboardOwner() const { return KeyboardOwner_.Get(); }
    void SetKeyboardOwner(Component* owner);

    // The host's side.

    void QueuePointerDown(Vec2 position);
    void QueuePointerMove(Vec2 position);
    void QueuePointerUp(Vec2 position);
    /// Ends a press without a click.
    void QueuePointerCancel();
    void QueueWheel(Vec2 position, Vec2 notches);
    void QueueKey(Key key);
    void QueueKeyRelease(Key key);
    void QueueText(std::string text);
    void SetTouchCount(int count) { TouchCount_ = count; }
    /// Whether the pointer is down or something waits to be delivered.
    bool IsBusy() const { return Press_ || !Queue_.empty(); }

    /// The frame loop's side.
    void Deliver();

private:
    void CancelPress();
    KeyboardHandler* Keyboard() const;

    std::vector<std::function<void()>> Queue_;
    std::optional<Press> Press_;
    Vec2 Position_;
    int TouchCount_ = 0;
    std::vector<Key> PressedKeys_;
    std::vector<Key> ReleasedKeys_;
    Ref<Component> KeyboardOwner_;
};

} // namespace Engine
