/*
 * Turns anchors, pivot, offsets, scale and rotation into a size and into transforms up to the
 * screen. The size is cached: `Resize` derives it from the parent's rectangle and carries a change
 * down to the children, so whatever alters an anchor or a size offset must call it. Positions and
 * matrices are worked out through the parents at each request. Setters pass their values to
 * `Move`, which tells the stage only of real changes on active objects.
 */
#include "engine/scene/placement.h"

#include "engine/render/camera.h"
#include "engine/render/canvas.h"
#include "engine/scene/stage.h"

#include <numbers>

inline namespace Engine {

namespace {

constexpr float RadiansPerDegree = std::numbers::pi_v<float> / 180;

} // namespace

template <typename T>
void Placement::Move(T& field, const T& value)
{
    if (field == value)
        return;
    field = value;
    if (Owner_.IsActiveInHierarchy())
        Stage::Current().MarkChanged();
}

void Placement::SetAnchors(Vec2 min, Vec2 max)
{
    Move(Values_.AnchorMin, min);
    Move(Values_.AnchorMax, max);
    Resize();
}

void Placement::SetPivot(Vec2 pivot)
{
    Move(Values_.Pivot, pivot);
}
void Placement::SetPosition(Vec2 position)
{
    Move(Values_.Position, position);
}
void Placement::SetShift(Vec2 shift)
{
    Move(Values_.Shift, shift);
}
void Placement::SetScale(Vec2 scale)
{
    Move(Values_.Scale, scale);
}
void Placement::SetSqueeze(float squeeze)
{
    Move(Squeeze_, squeeze);
}

void Placement::SetRotation(Vec3 degrees)
{
    Move(Values_.Rotation, degrees);
}

void Placement::SetSizeOffset(Vec2 offset)
{
    // An axis that is handed back as it stands may hold a layout's length, which must not become the object's own.
    for (const int axis : {0, 1}) {
        if (offset[axis] != Values_.SizeOffset[axis])
            Values_.OwnSizeOffset[axis] = offset[axis];
    }
    Move(Values_.SizeOffset, offset);
    Resize();
}

Vec2 Placement::OwnSize() const
{
    const Vec2 stretch = Values_.AnchorMax - Values_.AnchorMin;
    return {stretch.x == 0 ? Values_.OwnSizeOffset.x : 0, stretch.y == 0 ? Values_.OwnSizeOffset.y : 0};
}

// Solves box + offset = size for an axis that changes and leaves `OwnSizeOffset` alone: a box of
// 200 and a size of 150 give an offset of -50.
void Placement::ImposeSize(Vec2 size)
{
    const Vec2 box = AnchorBox().Size();
    Vec2 offset = Values_.SizeOffset;
    for (const int axis : {0, 1}) {
        if (size[axis] != Size_[axis])
            offset[axis] = size[axis] - box[axis];
    }
    Move(Values_.SizeOffset, offset);
    Resize();
}

// No box size enters here, so the insets still hold after the parent resizes. Left 10 and right 30
// with a pivot of 0.5 give an offset of -40 and a position of -10; in a box of 200 the pivot then
// lies at 90 and the edges at 10 and 170.
void Placement::SetInsets(const Insets& insets)
{
    const Vec2 offset{-(insets.Left + insets.Right), -(insets.Bottom + insets.Top)};
    SetPosition(Vec2{insets.Left, insets.Bottom} + offset * Values_.Pivot);
    SetSizeOffset(offset);
}

// `Size_` is not copied but derived again, since the two may have different parents.
void Placement::CopyFrom(const Placement& other)
{
    Values_ = other.Values_;
    Stage::Current().MarkChanged();
    Resize();
}

Vec2 Placement::Size() const
{
    return Size_;
}

void Placement::SetSize(Vec2 size)
{
    SetSizeOffset(size - AnchorBox().Size());
}

Rect Placement::LocalRect() const
{
    const Vec2 min = -(Size_ * Values_.Pivot);
    return {min.x, min.y, Size_.x, Size_.y};
}

void Placement::Resize()
{
    const Vec2 size = AnchorBox().Size() + Values_.SizeOffset;
    // An unchanged size ends the descent, since the children's sizes depend on nothing else of
    // this object.
    if (size == Size_)
        return;
    // Stored before the children resize, as they measure against it. The object's own components
    // hear last, after the children have been resized.
    Size_ = size;
    if (Owner_.IsActiveInHierarchy())
        Stage::Current().MarkLayoutChanged();
    // By index, because a component that hears of the change may add children.
    for (int index = 0; index < Owner_.ChildCount(); ++index)
        Owner_.Child(index).Place().Resize();
    Owner_.NotifyResized();
}

Rect Placement::AnchorBox() const
{
    const Rect parent = Owner_.Parent() ? Owner_.Parent()->Place().LocalRect() : Rect{};
    const Vec2 min = parent.Min() + parent.Size() * Values_.AnchorMin;
    const Vec2 size = parent.Size() * (Values_.AnchorMax - Values_.AnchorMin);
    return {min.x, min.y, size.x, size.y};
}

Vec2 Placement::AnchorPoint() const
{
    const Rect box = AnchorBox();
    return box.Min() + box.Size() * Values_.Pivot;
}

Vec2 Placement::LocalPosition() const
{
    return AnchorPoint() + Values_.Position;
}

void Placement::SetLocalPosition(Vec2 position)
{
    SetPosition(position - AnchorPoint());
}

Vec2 Placement::WorldPosition() const
{
    return ParentToWorld().Map(LocalPosition());
}

void Placement::SetWorldPosition(Vec2 position)
{
    SetLocalPosition(ParentToWorld().Inverse().Map(position));
}

// Adds up the angles axis by axis along the parents; `SetWorldRotation` subtracts the same sum.
Vec3 Placement::WorldRotation() const
{
    return Owner_.Parent() ? Owner_.Parent()->Place().WorldRotation() + Values_.Rotation : Values_.Rotation;
}

void Placement::SetWorldRotation(Vec3 degrees)
{
    SetRotation(Owner_.Parent() ? degrees - Owner_.Parent()->Place().WorldRotation() : degrees);
}

Affine Placement::LocalToParent() const
{
    // With no rotation, the last term keeps the centre in place under a squeeze: at scale 1, with
    // a width of 100 and the pivot on the left edge, a squeeze of 0.5 moves the origin by 25, and
    // the centre lands on 25 + 50 * 0.5 = 50 as before.
    const Vec2 origin = LocalPosition() + Values_.Shift + LocalRect().Center() * Values_.Scale * (1 - Squeeze_);
    const Vec2 scale = Values_.Scale * Squeeze_;
    if (Values_.Rotation == Vec3{})
        return {{scale.x, 0}, {0, scale.y}, origin};

    const Vec3 angle = Values_.Rotation * RadiansPerDegree;
    // A quarter turn must come out exact, or an upright line would no longer sit on whole pixels.
    const auto tidy = [](float value) { return std::abs(value) < 1e-6f ? 0 : value; };
    const float cosine = tidy(std::cos(angle.z));
    const float sine = tidy(std::sin(angle.z));
    // A tilt shortens an axis by its cosine: 60 degrees about y halves the width.
    return {Vec2{cosine, sine} * (scale.x * std::cos(angle.y)), Vec2{-sine, cosine} * (scale.y * std::cos(angle.x)),
            origin};
}

Affine Placement::ParentToWorld() const
{
    return Owner_.Parent() ? Owner_.Parent()->Place().LocalToWorld() : Affine{};
}

Affine Placement::LocalToWorld() const
{
    return ParentToWorld() * LocalToParent();
}

Affine Placement::LocalToScreen() const
{
    const Camera* camera = Owner_.GetInParents<Canvas>() ? nullptr : Camera::Main();
    return camera ? camera->WorldToScreen() * LocalToWorld() : LocalToWorld();
}

} // namespace Engine
