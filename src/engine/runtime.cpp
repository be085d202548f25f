/*
 * Steps the engine's systems once a frame and merges what the host and a cover say about focus and
 * pause into one state. `RunFrame` first sets the clocks, on which the later steps depend, then
 * runs the systems in a fixed order. The setters store their input and leave it to `UpdateFocus`
 * and `UpdatePause` to notify the stage when the combined state really changes.
 */
#include "engine/runtime.h"

#include "engine/core/log.h"
#include "engine/core/main_queue.h"
#include "engine/input/input.h"
#include "engine/motion/tween.h"
#include "engine/render/display.h"
#include "engine/routines/scheduler.h"
#include "engine/scene/frame_time.h"
#include "engine/scene/stage.h"
#include "engine/ui/layout.h"

inline namespace Engine {

struct Runtime::Systems {
    FrameTime Time;
    Display Screen;
    Scheduler Routines;
    Tweener Tweens;
    Input Pointer;
    Stage Objects;
};

Runtime::Runtime() : Systems_(std::make_unique<Systems>()) {}

// The objects go first, while every system still exists; routines that are left then end before
// the scheduler does.
Runtime::~Runtime()
{
    Systems_->Objects.DestroyAll();
    Systems_->Routines.KillAll();
}

void Runtime::RunFrame(float seconds)
{
    auto& [time, screen, routines, tweens, input, stage] = *Systems_;
    ++time.FrameCount;
    time.RealDelta = seconds;
    time.RealNow += seconds;
    // The limit comes before the scale: a stall of 2 s at scale 0.5 advances scaled time by 1/3 *
    // 0.5, about 0.17 s.
    time.Delta = Paused_ ? 0 : std::min(seconds, FrameTime::LongestFrame) * time.Scale;
    time.Now += time.Delta;

    MainQueue::Current().Drain();
    input.Deliver();
    // Less than a step is carried over: a delta of 0.05 s runs two steps of 0.02 s and leaves
    // about 0.01 s owed.
    for (FixedTimeOwed_ += time.Delta; FixedTimeOwed_ >= FrameTime::FixedStep; FixedTimeOwed_ -= FrameTime::FixedStep)
        stage.RunFixedSteps();
    stage.RunFrameSteps();
    routines.Run(Segment::Frame);
    tweens.Advance(time.Delta);
    stage.RunLateSteps();
    routines.Run(Segment::Late);
    RunGuarded(SettleLayouts);
    routines.Run(Segment::EndOfFrame);
    stage.EndFrame();
    // What the end of the frame changed must not be drawn unsettled.
    RunGuarded(SettleLayouts);
}

void Runtime::SetFocused(bool focused)
{
    HostFocused_ = focused;
    UpdateFocus();
}

void Runtime::SetPaused(bool paused)
{
    HostPaused_ = paused;
    UpdatePause();
}

void Runtime::SetInBackground(bool background)
{
    if (background)
        SetFocused(false);
    // On return the pause ends before the focus comes back; on leaving, the last call changes
    // nothing.
    SetPaused(background);
    SetFocused(!background);
}

void Runtime::SetCovered(bool covered)
{
    Covered_ = covered;
    // The focus is the first to go and the last to come back.
    if (covered)
        UpdateFocus();
    UpdatePause();
    UpdateFocus();
}

void Runtime::UpdateFocus()
{
    const bool focused = HostFocused_ && !Covered_;
    if (std::exchange(Focused_, focused) != focused)
        Systems_->Objects.NotifyFocus(focused);
}

void Runtime::UpdatePause()
{
    const bool paused = HostPaused_ || Covered_;
    if (std::exchange(Paused_, paused) == paused)
        return;
    Systems_->Objects.NotifyPause(paused);
    if (paused)
        OnSuspended.Raise();
}

void Runtime::NotifyLowMemory()
{
    Systems_->Objects.NotifyLowMemory();
}

void Runtime::Quit()
{
    if (std::exchange(Quit_, true))
        return;
    Systems_->Objects.NotifyQuit();
    OnSuspended.Raise();
}

} // namespace Engine
