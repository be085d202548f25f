/*
 * Moves a tween along a position in seconds that runs through all its loops, with BeforeStart for
 * the time before it began. Advance turns passing time into a position, and Seek carries out the
 * move: it runs Begin the first time, poses the value or the parts, then notifies. Parts of a
 * sequence are moved by the same Seek. Callbacks may move or kill the tween, so its state is
 * checked again after them.
 */
#include "engine/motion/tween_state.h"

#include "engine/core/log.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

inline namespace Engine {
namespace {

/// Takes a copy, as a callback may replace itself.
void Notify(const TweenState& tween, const std::function<void()>& callback)
{
    if (callback && tween.IsAlive())
        RunGuarded(std::function(callback));
}

} // namespace

double TweenState::Length() const
{
    return Loops < 0 ? std::numeric_limits<double>::infinity() : Duration * Loops;
}

void TweenState::Place(double start, std::shared_ptr<TweenState> part)
{
    // Seek knows no delay, so it becomes part of the place: a part with a delay of 0.5 placed at 2
    // starts at 2.5.
    start += part->Delay;
    part->InSequence = true;
    Duration = std::max(Duration, start + part->Length());
    // Keeps the parts sorted by start; those with equal starts stay in the order they were placed.
    Parts.insert(std::ranges::upper_bound(Parts, start, {}, &Part::Start), {start, std::move(part)});
}

void TweenState::Advance(double seconds)
{
    if (Backwards) {
        // Arriving exactly at 0 also goes to BeforeStart, so the way back ends in a rewind.
        Seek(Position > seconds ? Position - seconds : BeforeStart);
        return;
    }
    // Spends the step on the delay first: with 0.1 left to wait, a step of 0.25 moves the tween by
    // 0.15.
    const double waiting = std::clamp(Delay - Waited, 0.0, seconds);
    Waited += waiting;
    if (Waited >= Delay)
        Seek(std::max(Position, 0.0) + seconds - waiting);
}

void TweenState::Seek(double position)
{
    position = position < 0 ? BeforeStart : std::min(position, Length());
    // Comes before the return below, as a tween that is already there has to stop too.
    if (position == BeforeStart && Backwards)
        Playing = false;
    if (position == Position || !IsAlive())
        return;
    // Set before any callback runs, so that they see the new position and a seek of their own
    // shows up in the comparison further down.
    const double from = std::exchange(Position, position);
    if (!std::exchange(Started, true)) {
        if (Begin)
            Begin(Relative);
        Notify(*this, OnStart);
    }
    if (!IsAlive())
        return;

    if (Apply)
        PoseValue();
    else
        PoseParts(from);
    Notify(*this, OnUpdate);

    // A callback may have sent it elsewhere.
    if (Position != position)
        return;
    if (Position == BeforeStart)
        Notify(*this, OnRewind);
    else if (IsComplete())
        Finish();
}

void TweenState::Finish()
{
    // Cleared before the callback, which may restart the tween. It is then no longer complete and
    // escapes disposal.
    Playing = false;
    Notify(*this, OnComplete);
    if (AutoDispose && !InSequence && IsComplete())
        Killed = true;
}

TweenState::LoopTime TweenState::Locate(double position) const
{
    if (position < 0)
        return {0, BeforeStart};
    // The end belongs to the last loop, not to the start of another. With 3 loops of 2 seconds, 6
    // is loop 2 at 2 seconds, while 4 is loop 2 at 0. This also keeps a duration of 0 out of the
    // division.
    if (position >= Length() || Duration <= 0)
        return {std::max(Loops - 1, 0), Duration};
    return {static_cast<int>(position / Duration), std::fmod(position, Duration)};
}

void TweenState::PoseValue()
{
    const auto [loop, seconds] = Locate(Position);
    const auto progress = static_cast<float>(seconds < 0 ? 0 : Duration > 0 ? seconds / Duration : 1);
    // Mirrors the progress before easing it, so the way back retraces the same curve.
    const float eased = Eased(Easing, IsMirrored(loop) ? 1 - progress : progress);
    // Halfway through loop 2, a linear incremental tween applies 2.5.
    Apply(Looping == LoopType::Incremental ? static_cast<float>(loop) + eased : eased);
}

void TweenState::PoseParts(double from)
{
    const auto [loop, seconds] = Locate(Position);
    // Takes the parts to the end of each loop that this step leaves behind, so a long step does
    // not skip them. Going backwards, nothing is passed and the loop does not run.
    for (int passed = Locate(from).Loop; passed < loop; ++passed) {
        MoveParts(IsMirrored(passed) ? BeforeStart : Duration);
        if (Looping != LoopType::Yoyo)
            MoveParts(BeforeStart);
    }
    double time = IsMirrored(loop) ? Duration - seconds : seconds;
    if (Easing != Ease::Linear && time > 0 && time < Duration)
        time = Duration * Eased(Easing, static_cast<float>(time / Duration));
    MoveParts(time);
}

void TweenState::MoveParts(double time)
{
    // A part's callback may seek this sequence. The position then differs, and the second pass
    // gives way to that newer move.
    const double position = Position;
    // What goes back does so last first, so that the earliest start value of a property is the one that stays.
    for (size_t index = Parts.size(); index-- > 0;) {
        const Part part = Parts[index];
        // The second condition leaves a finished part alone when rounding makes `time -
        // part.Start` a little less than its length.
        if (time - part.Start < part.Tween->Position && time < part.Start + part.Tween->Length())
            part.Tween->Seek(time - part.Start);
    }
    for (size_t index = 0; index < Parts.size() && IsAlive() && Position == position; ++index) {
        const Part part = Parts[index];
        // Measured from the start, rounding could leave the last part a hair short of its end.
        if (time >= part.Start + part.Tween->Length())
            part.Tween->Seek(part.Tween->Length());
        else if (time >= part.Start)
            part.Tween->Seek(time - part.Start);
    }
}

void TweenState::KillFor(const Referable& target)
{
    if (Target.Get() == &target)
        Killed = true;
    // A killed part ignores seeks from then on, while its sequence plays on with the others.
    for (const Part& part : Parts)
        part.Tween->KillFor(target);
}

void TweenState::Release()
{
    // Parts go first, as the reset below empties the list that leads to them.
    for (const Part& part : Parts)
        part.Tween->Release();
    *this = {};
}

} // namespace Engine
