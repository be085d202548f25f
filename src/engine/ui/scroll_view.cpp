/*
 * Scrolls content by an offset from its top left. Input only sets state: a grip while dragging, a
 * goal for a glide, or a velocity left by a drag. OnLateFrame then acts on the first that applies,
 * in the order drag, glide, coast. Every change ends in MoveTo, which positions the content,
 * stores the offset and tells the listeners. Offset must be read through Offset(), because code
 * elsewhere may have moved the content since.
 */
#include "engine/ui/scroll_view.h"

#include "engine/scene/frame_time.h"

inline namespace Engine {

REGISTER_COMPONENT(ScrollView);

namespace {

// Rates are per second: what is left after t seconds is exp(-rate * t).
constexpr float FrictionRate = 2.5f;
constexpr float EdgeFrictionRate = 30;
constexpr float SpringRate = 14;
constexpr float WheelRate = 18;
constexpr float VelocityTrackingRate = 30;

constexpr float WheelStep = 90;
/// Below these it stops dead, so that nothing is repainted for a creep that nobody sees.
constexpr float RestSpeed = 12;
constexpr float RestDistance = 0.4f;

/// Offsets run downwards, local space upwards.
constexpr Vec2 Flip{1, -1};

// Two half steps multiply to the same as one whole step, so movement does not depend on the frame
// rate.
float Decay(float rate, float seconds)
{
    return std::exp(-rate * seconds);
}

/// How far the content follows a pull past its edge: ever less, and never a whole view.
float Resist(float pull, float view)
{
    // A pull of 200 in a view of 400 gives 100 * 400 / 500 = 80. The sign of the pull is kept.
    const float give = 0.5f * pull;
    return view > 0 ? give * view / (view + std::abs(give)) : 0;
}

} // namespace

void ScrollView::Describe(Fields& fields)
{
    fields("Content", Content_)("Viewport", Viewport_)("Horizontal", Horizontal_)("Vertical", Vertical_);
}

void ScrollView::SetAxes(bool horizontal, bool vertical)
{
    Horizontal_ = horizontal;
    Vertical_ = vertical;
}

Vec2 ScrollView::Range() const
{
    // Content that fits has no range, so at rest its offset can only be 0.
    const Vec2 excess = Content_ ? Content_->Place().Size() - Viewport().Place().Size() : Vec2{};
    return {Horizontal_ ? std::max(excess.x, 0.0f) : 0, Vertical_ ? std::max(excess.y, 0.0f) : 0};
}

Vec2 ScrollView::Clamped(Vec2 offset) const
{
    const Vec2 range = Range();
    return {std::clamp(offset.x, 0.0f, range.x), std::clamp(offset.y, 0.0f, range.y)};
}

Vec2 ScrollView::MeasuredOffset() const
{
    const Rect view = Viewport().Place().LocalRect();
    const Rect content = Content_->Place().LocalRect();
    Vec2 corner{content.x, content.Max().y};
    // Adds up positions from the content to the viewport, which brings the corner into the
    // viewport's space.
    for (const SceneObject* object = Content_.Get(); object && object != &Viewport(); object = object->Parent())
        corner = corner + object->Place().LocalPosition();

    // Content narrower than the view rests where its pivot says.
    const float margin = std::max(view.width - content.width, 0.0f) * Content_->Place().Pivot().x;
    // In a view of 400, content 300 wide with its pivot at 0.5 has a margin of 50, and offset 0
    // then means centred. There is no such margin vertically: short content rests at the top.
    return {Horizontal_ ? view.x + margin - corner.x : 0, Vertical_ ? corner.y - view.Max().y : 0};
}

Vec2 ScrollView::Offset() const
{
    // A mere change of size leaves the position alone, so the stored offset stands and MoveTo puts
    // the corner back.
    const bool movedFromOutside = Content_ && ContentPosition_ && Content_->Place().Position() != *ContentPosition_;
    return movedFromOutside ? MeasuredOffset() : Offset_;
}

void ScrollView::MoveTo(Vec2 offset)
{
    if (!Content_)
        return;
    offset = {Horizontal_ ? offset.x : 0, Vertical_ ? offset.y : 0};
    Placement& place = Content_->Place();
    // The error is measured afresh instead of taken from the last offset, so this also corrects
    // for a changed size. Measured 0 and wanted 100 downwards gives -100, which Flip turns into
    // 100 upwards for the content.
    if (const Vec2 error = MeasuredOffset() - offset; error.Length() > 0.01f)
        place.SetPosition(place.Position() + error * Flip);
    ContentPosition_ = place.Position();

    // The new offset is stored before the calls, as both handlers may read it.
    if (std::exchange(Offset_, offset) != offset) {
        OnScrolled();
        OnValueChanged.Raise(NormalizedPosition());
    }
}

Vec2 ScrollView::NormalizedPosition() const
{
    const Vec2 offset = Offset();
    const Vec2 range = Range();
    // Offset 150 in a range of 600 reads y = 0.75. With no range, x reads 0 and y reads 1, the
    // values of the top left.
    return {range.x > 0 ? offset.x / range.x : 0, range.y > 0 ? 1 - offset.y / range.y : 1};
}

void ScrollView::SetNormalizedPosition(Axis axis, float position)
{
    // The caller may just have filled the content.
    SettleLayouts();
    const int index = static_cast<int>(axis);
    Vec2 offset = Offset();
    offset[index] = Range()[index] * (axis == Axis::Horizontal ? position : 1 - position);
    JumpTo(offset);
}

void ScrollView::StopMovement()
{
    Velocity_ = {};
    Goal_.reset();
}

void ScrollView::JumpTo(Vec2 offset)
{
    StopMovement();
    MoveTo(Clamped(offset));
}

void ScrollView::GlideTo(Vec2 offset, float rate)
{
    Velocity_ = {};
    // Kept unclamped: Glide clamps it in each frame, against the range of that moment.
    Goal_ = offset;
    GlideRate_ = rate;
}

void ScrollView::Arrange()
{
    // While moving, the offset may lie past an edge, and clamping it here would cut the pull or
    // the spring back short.
    const bool moving = Dragging_ || Goal_ || Velocity_ != Vec2{};
    MoveTo(moving ? Offset() : Clamped(Offset()));
}

void ScrollView::OnDisabled()
{
    Dragging_ = false;
    // A glide under way is finished at once instead of being left halfway.
    JumpTo(Goal_.value_or(Offset()));
}

Vec2 ScrollView::PointerInView(const PointerEvent& event) const
{
    return Viewport().Place().ScreenToLocal(event.Position) * Flip;
}

void ScrollView::OnGrabbed(const PointerEvent&)
{
    // The goal stays, so a mere press stops the coasting but not a glide.
    Velocity_ = {};
}

void ScrollView::OnDragBegan(const PointerEvent& event)
{
    StopMovement();
    Dragging_ = true;
    LastFrameOffset_ = Offset();
    // Taken from where the press began, so the content catches up with what the pointer moved
    // before the drag was recognised.
    Grip_ = Offset() + PointerInView({event.PressPosition, {}, {}});
}

void ScrollView::OnDrag(const PointerEvent& event)
{
    if (!Dragging_)
        return;
    const Vec2 wanted = Grip_ - PointerInView(event);
    Vec2 offset = Clamped(wanted);
    for (const int axis : {0, 1}) {
        // An axis without range gets no give, so content that fits stays put.
        if (Range()[axis] > 0)
            offset[axis] += Resist(wanted[axis] - offset[axis], Viewport().Place().Size()[axis]);
    }
    MoveTo(offset);
}

void ScrollView::OnDragEnded(const PointerEvent&)
{
    Dragging_ = false;
}

bool ScrollView::OnWheel(const PointerEvent& event)
{
    // A plain wheel also serves a view that only scrolls sideways.
    const Vec2 notches = Vertical_ ? event.Delta : Vec2{event.Delta.x + event.Delta.y, 0};
    // Starts from the pending goal, so that quick notches add up: two of them go 180, however far
    // the first glide has come.
    const Vec2 from = Goal_.value_or(Offset());
    const Vec2 goal = Clamped(from - notches * WheelStep);
    if (!Dragging_ && goal != from)
        GlideTo(goal, WheelRate);
    // True even at the end of the range, provided that the notches run along an axis with room to
    // scroll.
    return notches * Range() != Vec2{};
}

void ScrollView::OnLateFrame()
{
    const float seconds = std::min(FrameTime::Current().RealDelta, FrameTime::LongestFrame);
    if (seconds <= 0)
        return;
    if (Dragging_) {
        const Vec2 moved = Offset() - std::exchange(LastFrameOffset_, Offset());
        // Blends in the newest speed: at 60 frames a second exp(-0.5), about 0.61, of the old one
        // remains. Frames without movement count as well, so holding still before letting go ends
        // the fling.
        Velocity_ = Lerp(moved / seconds, Velocity_, Decay(VelocityTrackingRate, seconds));
    } else if (Goal_) {
        Glide(seconds);
    } else if (Velocity_ != Vec2{} || Clamped(Offset()) != Offset_) {
        // Also runs without velocity, to spring back from past an edge or to take in a position
        // set from outside.
        Coast(seconds);
    }
}

void ScrollView::Glide(float seconds)
{
    const Vec2 goal = Clamped(*Goal_);
    const Vec2 gap = (Offset() - goal) * Decay(GlideRate_, seconds);
    if (gap.Length() < RestDistance)
        JumpTo(goal);
    else
        MoveTo(goal + gap);
}

void ScrollView::Coast(float seconds)
{
    Vec2 offset = Offset() + Velocity_ * seconds;
    const Vec2 inside = Clamped(offset);
    for (const int axis : {0, 1}) {
        // With a range of 600, an offset of 640 is 40 past; a sixtieth of a second leaves about
        // 79% of that, near 632.
        const float past = (offset[axis] - inside[axis]) * Decay(SpringRate, seconds);
        Velocity_[axis] *= Decay(past == 0 ? FrictionRate : EdgeFrictionRate, seconds);
        if (std::abs(Velocity_[axis]) < RestSpeed)
            Velocity_[axis] = 0;
        const bool rests = Velocity_[axis] == 0 && std::abs(past) < RestDistance;
        offset[axis] = inside[axis] + (rests ? 0 : past);
    }
    MoveTo(offset);
}

} // namespace Engine
