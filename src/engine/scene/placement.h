// Where a scene object is and how large: one model for the world and for the interface.

#pragma once

#include "engine/core/geometry.h"

inline namespace Engine {

class SceneObject;

/// The anchors pick a box in the parent's rectangle, as fractions of it. The object's size is that box's plus
/// `SizeOffset`, and its pivot lies `Position` away from the same spot of the box. With the default anchors, `Position`
/// and `SizeOffset` are plainly its position and its size.
///
/// Local space has its origin at the pivot. World space is in screen pixels under a root canvas, and in the units that
/// the camera looks at everywhere else.
class Placement {
public:
    explicit Placement(SceneObject& owner) : Owner_(owner) {}

    Vec2 AnchorMin() const { return Values_.AnchorMin; }
    Vec2 AnchorMax() const { return Values_.AnchorMax; }
    Vec2 Pivot() const { return Values_.Pivot; }
    /// The anchored position.
    Vec2 Position() const { return Values_.Position; }
    Vec2 SizeOffset() const { return Values_.SizeOffset; }
    /// Added to the position. It is for animation: layouts neither read nor write it, so the two never fight.
    Vec2 Shift() const { return Values_.Shift; }
    Vec2 Scale() const { return Values_.Scale; }
    /// A further scale, about the centre. It is for the pressed look of a control, so that it never fights an
    /// animation.
    float Squeeze() const { return Squeeze_; }
    /// Degrees. z turns anticlockwise; x and y tilt the object, which flattens it as a card seen from the front.
    Vec3 Rotation() const { return Values_.Rotation; }

    void SetAnchors(Vec2 min, Vec2 max);
    void SetPivot(Vec2 pivot);
    void SetPosition(Vec2 position);
    void SetSizeOffset(Vec2 offset);
    void SetShift(Vec2 shift);
    void SetScale(Vec2 scale);
    void SetSqueeze(float squeeze);
    void SetRotation(Vec3 degrees);

    /// Puts the edges at these distances inside the anchors' box.
    void SetInsets(const Insets& insets);
    void CopyFrom(const Placement& other);

    Vec2 Size() const;
    /// Sets the size offset that gives this size under the present anchors.
    void SetSize(Vec2 size);
    Rect LocalRect() const;

    /// The size that it was authored with, or was last given by anything but a layout; 0 along an axis that stretches.
    Vec2 OwnSize() const;
    /// Sizes it as a layout does, which leaves its own size as it is.
    void ImposeSize(Vec2 size);

    /// The pivot in the parent's local space, without the shift.
    Vec2 LocalPosition() const;
    void SetLocalPosition(Vec2 position);
    Vec2 WorldPosition() const;
    void SetWorldPosition(Vec2 position);
    Vec3 WorldRotation() const;
    void SetWorldRotation(Vec3 degrees);

    Affine LocalToParent() const;
    Affine LocalToWorld() const;
    /// To screen pixels, from the bottom left.
    Affine LocalToScreen() const;
    Rect ScreenRect() const { return LocalToScreen().MapBounds(LocalRect()); }
    Vec2 ScreenToLocal(Vec2 point) const { return LocalToScreen().Inverse().Map(point); }

private:
    friend class SceneObject;

    struct Values {
        Vec2 AnchorMin{0.5f, 0.5f};
        Vec2 AnchorMax{0.5f, 0.5f};
        Vec2 Pivot{0.5f, 0.5f};
        Vec2 Position;
        Vec2 SizeOffset;
        Vec2 Shift;
        Vec2 Scale{1, 1};
        Vec3 Rotation;
        Vec2 OwnSizeOffset;
    };

    template <typename T>
    void Move(T& field, const T& value);
    void Resize();
    Rect AnchorBox() const;
    Vec2 AnchorPoint() const;
    Affine ParentToWorld() const;

    SceneObject& Owner_;
    Values Values_;
    Vec2 Size_;
    float Squeeze_ = 1;
};

} // namespace Engine
