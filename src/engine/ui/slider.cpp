#include "engine/ui/slider.h"

inline namespace Engine {

REGISTER_COMPONENT(Slider);

void Slider::Describe(Fields& fields)
{
    Control::Describe(fields);
    fields("Min", Min_)("Max", Max_)("Value", Value_)("WholeNumbers", WholeNumbers_)("Fill", Fill_)("Handle", Handle_);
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

void Slider::Follow(const PointerEvent& event)
{
    const SceneObject* mover = Handle_ ? Handle_.Get() : Fill_.Get();
    const Placement& track = mover ? mover->Parent()->Place() : Place();
    const Rect rect = track.LocalRect();
    if (AcceptsInput() && rect.width > 0)
        SetValue(Lerp(Min_, Max_, (track.ScreenToLocal(event.Position).x - rect.x) / rect.width));
}

void Slider::ShowValue() const
{
    const float share = (Value_ - Min_) / (Max_ - Min_);
    const auto span = [share](Placement& place, float from) {
        place.SetAnchors({from, place.AnchorMin().y}, {share, place.AnchorMax().y});
    };
    if (Fill_)
        span(Fill_->Place(), 0);
    if (Handle_)
        span(Handle_->Place(), share);
}

} // namespace Engine
