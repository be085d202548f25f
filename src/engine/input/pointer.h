// What takes taps and drags. An object with one of these components is a target over its whole rectangle; it needs no
// graphic. An event goes to the topmost target under the pointer, or to its nearest ancestor that handles that kind.

#pragma once

#include "engine/core/geometry.h"
#include "engine/scene/component.h"

inline namespace Engine {

/// In screen pixels from the bottom left.
struct PointerEvent {
    Vec2 Position;
    /// Since the last event; for the beginning of a drag, since the press.
    Vec2 Delta;
    Vec2 PressPosition;
};

/// For components.
class PointerHandler {
public:
    virtual void OnPointerEnter(const PointerEvent&) {}
    virtual void OnPointerExit(const PointerEvent&) {}
    virtual void OnPointerDown(const PointerEvent&) {}
    /// Also when the press turns into a drag of something else, or is cancelled.
    virtual void OnPointerUp(const PointerEvent&) {}
    /// Pressed and released on this object, with no drag between.
    virtual void OnPointerClick(const PointerEvent&) {}

protected:
    ~PointerHandler() = default;
};

/// For components.
class DragHandler {
public:
    virtual void OnGrabbed(const PointerEvent&) {}
    virtual void OnDragBegan(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnDragEnded(const PointerEvent&) {}
    /// `Delta` is in notches of the wheel. Answers whether it used them; if not, the next handler up is asked.
    virtual bool OnWheel(const PointerEvent&) { return false; }

protected:
    ~DragHandler() = default;
};

/// Stops taps from reaching what lies behind it.
class TapBlocker final : public Component, public PointerHandler {};

/// The switch for the taps of a canvas: a target takes taps only while the nearest raycaster above it is enabled.
class Raycaster final : public Component {};

/// On the main camera's object, lets targets in the world take taps.
class WorldRaycaster final : public Component {};

} // namespace Engine
