/*
 * Turns pointer events into a pressed look and into clicks. Press and release only set `Pressed_`;
 * the routine `EaseLook` follows it by moving `Depth_` between 0 and 1, and `ShowLook` turns that
 * depth into scale and dimming. `Easing_` keeps it to one routine, which changes direction by
 * itself when `Pressed_` changes.
 */
#include "engine/ui/button.h"

#include "engine/render/canvas.h"
#include "engine/scene/frame_time.h"

inline namespace Engine {

REGISTER_COMPONENT(Button);

namespace {

constexpr float SinkSeconds = 0.06f;
constexpr float RiseSeconds = 0.18f;

} // namespace

void Control::Describe(Fields& fields)
{
    fields("Interactable", Interactable_)("Face", Face_);
    fields("PressedScale", PressedScale_)("PressedAlpha", PressedAlpha_)("DisabledAlpha", DisabledAlpha_);
}

void Control::SetInteractable(bool interactable)
{
    Interactable_ = interactable;
    ShowLook();
}

bool Control::AcceptsInput() const
{
    // The walk starts at the control's own object, so a group there counts too. Disabled groups
    // are passed over.
    for (const SceneObject* object = &Object(); object; object = object->Parent()) {
        const CanvasGroup* group = object->Get<CanvasGroup>();
        if (group && group->IsEnabled() && !group->Interactable)
            return false;
    }
    return Interactable_;
}

void Control::OnPointerDown(const PointerEvent&)
{
    Pressed_ = AcceptsInput();
    if (Pressed_ && !Easing_)
        StartRoutine(EaseLook());
}

void Control::OnPointerUp(const PointerEvent&)
{
    if (std::exchange(Pressed_, false) && !Easing_)
        StartRoutine(EaseLook());
}

void Control::OnEnabled()
{
    ShowLook();
}

void Control::OnDisabled()
{
    StopAllRoutines();
    // A stopped `EaseLook` never reaches its last line, so `Easing_` is cleared here; otherwise no
    // later press would start it again.
    Pressed_ = Easing_ = false;
    Depth_ = 0;
    ShowLook();
}

void Control::SetPressedLook(float scale, float alpha)
{
    PressedScale_ = scale;
    PressedAlpha_ = alpha;
}

Routine Control::EaseLook()
{
    Easing_ = true;
    // It always sinks all the way, so that the quickest tap still shows.
    for (bool sinking = Pressed_; sinking ? Depth_ < 1 : Depth_ > 0; sinking = Pressed_ || (sinking && Depth_ < 1)) {
        // The cap keeps one long frame from jumping through the whole movement.
        const float seconds = std::min(FrameTime::Current().RealDelta, FrameTime::FixedStep);
        // With 0.015 seconds, sinking adds 0.25 and rising takes away about 0.083.
        Depth_ = std::clamp(Depth_ + seconds / (sinking ? SinkSeconds : -RiseSeconds), 0.0f, 1.0f);
        ShowLook();
        co_await NextFrame{};
    }
    Easing_ = false;
}

void Control::ShowLook()
{
    SceneObject& face = Face_ ? *Face_ : Object();
    // Slow at both ends: a depth of 0.25 gives about 0.16, and 0.5 gives 0.5.
    const float eased = Depth_ * Depth_ * (3 - 2 * Depth_);
    face.Place().SetSqueeze(Lerp(1.0f, PressedScale_, eased));

    const float alpha = Interactable_ ? Lerp(1.0f, PressedAlpha_, eased) : DisabledAlpha_;
    // A group is added only once there is something to dim, but an existing one is also set back
    // to 1.
    if (alpha != 1 || face.Get<CanvasGroup>())
        face.GetOrAdd<CanvasGroup>().SetDimming(alpha);
}

void Button::Describe(Fields& fields)
{
    Control::Describe(fields);
    fields("OnClick", Actions_);
}

void Button::OnPointerClick(const PointerEvent&)
{
    if (!AcceptsInput())
        return;
    Perform(Actions_);
    OnClick.Raise();
}

} // namespace Engine
