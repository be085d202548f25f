// Content larger than its frame, moved by drag, inertia and wheel.

#pragma once

#include "engine/core/signal.h"
#include "engine/input/pointer.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/layout.h"

#include <optional>

inline namespace Engine {

/// Authored: `Content`, `Viewport` (its own object unless set; give that a `ClipRect`), `Horizontal` (off unless
/// set), `Vertical` (on unless set). The content starts at its top left, and keeps that corner when its size changes.
class ScrollView : public Component, public DragHandler, public Arranger {
public:
    void Describe(Fields& fields) override;

    SceneObject* Content() const { return Content_.Get(); }
    SceneObject& Viewport() const { return Viewport_ ? *Viewport_ : Object(); }
    bool Scrolls(Axis axis) const { return axis == Axis::Horizontal ? Horizontal_ : Vertical_; }

    /// From 0 to 1: (0, 0) shows the content's bottom left, so a list at its top reads y = 1.
    Vec2 NormalizedPosition() const;
    void SetNormalizedPosition(Axis axis, float position);
    void StopMovement();

    /// With the normalised position.
    Signal<Vec2> OnValueChanged;

    void OnGrabbed(const PointerEvent& event) override;
    void OnDragBegan(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnDragEnded(const PointerEvent& event) override;
    bool OnWheel(const PointerEvent& event) override;
    void Arrange() override;

protected:
    void OnDisabled() override;

    void SetAxes(bool horizontal, bool vertical);

    /// How far the view has moved from the content's top left, rightwards and downwards.
    Vec2 Offset() const;
    /// The largest offset at rest.
    Vec2 Range() const;
    /// Of the offset, in units a second.
    Vec2 Velocity() const { return Velocity_; }
    bool IsDragging() const { return Dragging_; }
    bool IsGliding() const { return Goal_.has_value(); }

    void JumpTo(Vec2 offset);
    /// `rate` is how fast it closes the gap, per second.
    void GlideTo(Vec2 offset, float rate);

    /// After every change of the offset.
    virtual void OnScrolled() {}

private:
    void OnLateFrame() override;

    void Glide(float seconds);
    void Coast(float seconds);
    void MoveTo(Vec2 offset);
    Vec2 MeasuredOffset() const;
    Vec2 Clamped(Vec2 offset) const;
    Vec2 PointerInView(const PointerEvent& event) const;

    Ref<SceneObject> Content_;
    Ref<SceneObject> Viewport_;
    bool Horizontal_ = false;
    bool Vertical_ = true;

    Vec2 Offset_;
    /// Where this left the content. Any other position was set from outside, and then counts.
    std::optional<Vec2> ContentPosition_;
    Vec2 Velocity_;
    std::optional<Vec2> Goal_;
    float GlideRate_ = 0;
    bool Dragging_ = false;
    /// The point of the content that the finger holds.
    Vec2 Grip_;
    Vec2 LastFrameOffset_;
};

} // namespace Engine
