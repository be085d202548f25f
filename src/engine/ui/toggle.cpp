/*
 * Switches a toggle on or off and keeps its group down to one that is on. Clicks and `SetOn` lead
 * to `Switch`, which stores the state, turns the rest of the group off, updates the mark and then
 * tells listeners. Membership lives in the group's list, which toggles edit themselves through
 * `SetGroup`.
 */
#include "engine/ui/toggle.h"

inline namespace Engine {

REGISTER_COMPONENT(ToggleGroup);
REGISTER_COMPONENT(Toggle);

void ToggleGroup::Describe(Fields& fields)
{
    fields("MayAllBeOff", MayAllBeOff_);
}

Toggle* ToggleGroup::ActiveToggle() const
{
    const auto found =
        std::ranges::find_if(Toggles_, [](const Ref<Toggle>& toggle) { return toggle && toggle->IsOn(); });
    return found == Toggles_.end() ? nullptr : found->Get();
}

void ToggleGroup::SwitchAllOff()
{
    // Walks a copy, since listeners called by `SetOn` may change the group's list. `MayAllBeOff`
    // is not consulted here.
    for (const Ref<Toggle>& toggle : std::vector(Toggles_)) {
        if (toggle)
            toggle->SetOn(false);
    }
}

void Toggle::Describe(Fields& fields)
{
    Control::Describe(fields);
    fields("IsOn", On_)("Group", Group_)("Mark", Mark_)("OnValueChanged", Actions_);
}

void Toggle::OnCreated()
{
    // `Group_` has been filled from authored data but the group's list does not yet hold this
    // toggle; joining through `SetGroup` adds it.
    SetGroup(Group_.Get());
    if (Mark_)
        Mark_->SetActive(On_);
}

void Toggle::SetOn(bool on)
{
    Switch(on, true);
}

void Toggle::SetOnWithoutNotice(bool on)
{
    Switch(on, false);
}

void Toggle::SetGroup(ToggleGroup* group)
{
    // Removing itself first keeps a toggle from being listed twice when it joins the same group
    // again. Dead entries are swept out too.
    if (Group_)
        std::erase_if(Group_->Toggles_, [this](const Ref<Toggle>& toggle) { return !toggle || toggle.Get() == this; });
    Group_ = group;
    if (group)
        group->Toggles_.emplace_back(this);
    // A toggle that joins while on wins over those already there.
    if (On_)
        SwitchOthersOff(true);
}

void Toggle::OnPointerClick(const PointerEvent&)
{
    // Guards clicks only: `SetOn(false)` from code can still leave the group with none on.
    const bool mustStayOn = On_ && Group_ && !Group_->MayAllBeOff_;
    if (AcceptsInput() && !mustStayOn)
        SetOn(!On_);
}

void Toggle::Switch(bool on, bool notify)
{
    // An unchanged state does nothing, so setting it twice notifies once.
    if (std::exchange(On_, on) == on)
        return;
    // `On_` is already set here, so listeners of the toggles going off find this one on.
    if (on)
        SwitchOthersOff(notify);
    if (Mark_)
        Mark_->SetActive(on);
    if (!notify)
        return;

    // Filled in on a copy: writing "true" into the authored actions would leave no empty argument
    // to become "false" next time.
    ActionList actions = Actions_;
    for (Action& action : actions) {
        if (action.Argument.empty())
            action.Argument = on ? "true" : "false";
    }
    Perform(actions);
    OnValueChanged.Raise(on);
}

void Toggle::SwitchOthersOff(bool notify)
{
    if (!Group_)
        return;
    for (const Ref<Toggle>& other : std::vector(Group_->Toggles_)) {
        if (other && other.Get() != this)
            other->Switch(false, notify);
    }
}

} // namespace Engine
