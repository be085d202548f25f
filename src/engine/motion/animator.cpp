/*
 * Runs a state machine that picks which clip poses an object. Setters store parameters and mark
 * the animator as stirred when a value changes; the late step then advances the pose, takes at
 * most one transition and decides whether to stay awake. State_ points into the graph's own list,
 * so the graph must outlive it.
 */
#include "engine/motion/animator.h"

#include "engine/core/log.h"
#include "engine/scene/frame_time.h"
#include "engine/scene/scene_object.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

inline namespace Engine {
namespace {

template <typename T>
using Parameters = std::map<std::string, T, std::less<>>;

template <typename T>
T ValueOf(const Parameters<T>& parameters, std::string_view name)
{
    // A name that is not stored reads as false or 0 and is not added.
    const auto found = parameters.find(name);
    return found == parameters.end() ? T() : found->second;
}

/// Answers whether the value changed.
template <typename T>
bool Assign(Parameters<T>& parameters, std::string_view name, T value)
{
    // Setting an absent name to false or 0 therefore counts as no change and stores nothing.
    if (ValueOf(parameters, name) == value)
        return false;
    parameters[std::string(name)] = value;
    return true;
}

} // namespace

REGISTER_COMPONENT(Animator);

void Animator::Describe(Fields& fields)
{
    fields("Graph", Graph_);
    // Reading starts the parameters at the graph's declared values. The first state exists because
    // the graph refuses to be read without one.
    if (fields.IsReading() && Graph_) {
        Bools_ = Graph_->Bools;
        Floats_ = Graph_->Floats;
        State_ = &Graph_->States.front();
    }
}

void Animator::SetBool(std::string_view name, bool value)
{
    Stirred_ |= Assign(Bools_, name, value);
}
bool Animator::GetBool(std::string_view name) const
{
    return ValueOf(Bools_, name);
}
void Animator::SetFloat(std::string_view name, float value)
{
    Stirred_ |= Assign(Floats_, name, value);
}
float Animator::GetFloat(std::string_view name) const
{
    return ValueOf(Floats_, name);
}
void Animator::SetTrigger(std::string_view name)
{
    Stirred_ |= Assign(Triggers_, name, true);
}
void Animator::ResetTrigger(std::string_view name)
{
    // This does not stir the animator: a trigger can only permit a transition while set, so
    // clearing it opens no new one.
    Assign(Triggers_, name, false);
}

void Animator::Play(std::string_view state)
{
    if (const AnimatorGraph::State* found = Graph_ ? Graph_->FindState(state) : nullptr)
        Enter(*found, 0);
    else
        LogWarning(fmt::format("The animator of {} has no state {}", Object().Path(), state));
}

const std::string& Animator::StateName() const
{
    static const std::string none;
    return State_ ? State_->Name : none;
}

float Animator::StateLength() const
{
    if (!State_ || !State_->Clip)
        return 0;
    // A clip of 2 seconds at speed 0.5 lasts 4. At speed 0 the clip's own length is given, which
    // avoids dividing by zero.
    return Speed() > 0 ? State_->Clip->Length / Speed() : State_->Clip->Length;
}

float Animator::Speed() const
{
    // A negative parameter counts as 0. The caller must make sure that there is a state.
    return State_->Speed.empty() ? 1 : std::max(GetFloat(State_->Speed), 0.0f);
}

void Animator::OnEnabled()
{
    if (Graph_)
        Enter(Graph_->States.front(), 0);
}

void Animator::OnLateFrame()
{
    // The flag is cleared before the work, so that a change made during it wakes the next frame.
    if (!std::exchange(Stirred_, false) || !State_)
        return;
    // Time advances before the transitions are weighed, so one that waits for the end can be taken
    // in the frame in which the clip ends.
    Pose(FrameTime::Current().Delta);
    // Posing can switch the animator's own object off, for example through a track of `Active`.
    if (!IsRunning())
        return;
    // The first match in the graph's order wins.
    const auto taken = std::ranges::find_if(Graph_->Transitions, [this](const auto& next) { return Allows(next); });
    if (taken != Graph_->Transitions.end())
        Take(*taken);
    // A blended pose depends on its parameter and not on time, so after the fade only a new change
    // needs to wake it. The flag is added to, because Enter or a setter may have raised it
    // already.
    Stirred_ |= State_->Blend.empty() ? Playback_.IsMoving() : Playback_.IsFading();
}

void Animator::Enter(const AnimatorGraph::State& state, float fade)
{
    State_ = &state;
    Playback_.Start(state.Clip, Object(), fade);
    Stirred_ = true;
}

void Animator::Pose(float seconds)
{
    if (State_->Blend.empty())
        Playback_.Advance(seconds, Speed());
    else
        Playback_.Hold(GetFloat(State_->Blend), seconds);
}

bool Animator::Allows(const AnimatorGraph::Transition& transition) const
{
    const auto isTrigger = [this](const std::string& condition) { return Graph_->IsTrigger(condition); };
    const auto holds = [&](const std::string& condition) {
        if (condition.starts_with('!'))
            return !GetBool(std::string_view(condition).substr(1));
        return isTrigger(condition) ? ValueOf(Triggers_, condition) : GetBool(condition);
    };
    // An empty `From` means any state. Such a transition may re-enter the current state only if it
    // names a trigger; with a bool that stays true it would restart the state again and again.
    const bool leavesHere = transition.From.empty()
                                ? transition.To != State_->Name || std::ranges::any_of(transition.When, isTrigger)
                                : std::ranges::count(transition.From, State_->Name) > 0;
    // A blended state has no end to wait for, so `AtEnd` does not hold it back.
    const bool isDue = !transition.AtEnd || Playback_.HasEnded() || !State_->Blend.empty();
    return leavesHere && isDue && std::ranges::all_of(transition.When, holds);
}

void Animator::Take(const AnimatorGraph::Transition& transition)
{
    // Only the stored triggers are touched, so a bool named here keeps its value.
    for (const std::string& condition : transition.When)
        ResetTrigger(condition);
    Enter(*Graph_->FindState(transition.To), transition.Fade);
    // Shows the new state in this same frame without letting time pass.
    Pose(0);
}

} // namespace Engine
