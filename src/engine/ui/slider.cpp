/*
 * Keeps a number between two bounds and shows it through the anchors of a fill and a handle.
 * Clicks and drags go through Follow, which turns the pointer's place on the track into a value
 * for SetValue; that redraws and raises the signal only on a change. Arrange redraws when the
 * reading direction has flipped.
 */
#include "engine/ui/slider.h"

#include <algorithm>

inline namespace Engine {

REGISTER_COMPONENT(Slider);

void Slider::Describe(Fields& fields)
{
    Control::Describe(fields);
    fields("Min", Min_)("Max", Max_)("Value", Value_)("WholeNumbers", WholeNumbers_)("Fill", Fill_)("Handle", Handle_);
    fields("FollowsReading", FollowsReading_);
    // ShowValue divides by the difference.
    if (Max_ <= Min_)
        fields.Fail("Max must be above Min");
    Value_ = std::clamp(Value_, Min_, Max_);
}

void Slider::OnCreated()
{
    ShowValue();
}

void Slider::SetValue(float value)
{
    // Clamped after rounding, so the bounds win: with Max 2.5, 2.6 rounds to 3 and ends at 2.5.
    value = std::clamp(WholeNumbers_ ? std::round(value) : value, Min_, Max_);
    if (std::exchange(Value_, value) == value)
        return;
    ShowValue();
    OnValueChanged.Raise(value);
}

void Slider::OnPointerClick(const PointerEvent& event)
{
    Follow(event);
}

void Slider::OnDrag(const PointerEvent& event)
{
    Follow(event);
}

void Slider::Arrange()
{
    if (IsMirrored() != ShownMirrored_)
        ShowValue();
}

void Slider::Follow(const PointerEvent& event)
{
    const SceneObject* mover = Handle_ ? Handle_.Get() : Fill_.Get();
    const Placement& track = mover ? mover->Parent()->Place() : Place();
    const Rect rect = track.LocalRect();
    if (!AcceptsInput() || rect.width <= 0)
        return;
    const float share = (track.ScreenToLocal(event.Position).x - rect.x) / rect.width;
    // On a track 200 wide, 50 from its left is a share of 0.25, or 0.75 mirrored. Shares beyond
    // the track are clamped by SetValue.
    SetValue(Lerp(Min_, Max_, IsMirrored() ? 1 - share : share));
}

void Slider::ShowValue()
{
    ShownMirrored_ = IsMirrored();
    const float share = (Value_ - Min_) / (Max_ - Min_);
    // From the start of the track to the value, in the reading order.
    const float start = ShownMirrored_ ? 1 : 0;
    // A share of 0.25 fills from 0 to 0.25, or mirrored from 0.75 to 1.
    const float end = ShownMirrored_ ? 1 - share : share;
    const auto span = [](Placement& place, float from, float to) {
        place.SetAnchors({std::min(from, to), place.AnchorMin().y}, {std::max(from, to), place.AnchorMax().y});
    };
    if (Fill_)
        span(Fill_->Place(), start, end);
    if (Handle_)
        span(Handle_->Place(), end, end);
}

} // namespace Engine
