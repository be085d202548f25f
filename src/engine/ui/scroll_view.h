// Content larger than its frame, moved by drag, inertia and wheel.

#pragma once

#include "engine/core/signal.h"
#include "engine/input/pointer.h"
#include "engine/scene/scene_object.h"

inline namespace Engine {

/// Authored: `Content`, `Viewport` (its own object unless set; give that a `ClipRect`), `Horizontal`, `Vertical`.
class ScrollView : public Component, public DragHandler {
public:
    void Describe(Fields& fields) override;

    SceneObject* Content() const;
    SceneObject& Viewport() const;
    bool Scrolls(Axis axis) const;

    /// From 0 to 1: (0, 0) shows the content's bottom left, so a list at its top reads y = 1.
    Vec2 NormalizedPosition() const;
    void SetNormalizedPosition(Axis axis, float position);
    void StopMovement();

    /// With the normalised position.
    Signal<Vec2> OnValueChanged;

    void OnPotentialDrag(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    bool OnWheel(const PointerEvent& event) override;
};

} // namespace Engine
