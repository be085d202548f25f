/*
 * Plays one clip on one object. Starting looks up the target of each track and, for a fade, reads
 * the pose to blend out of; a step then writes the tracks' values and raises the events passed.
 * Both can run code that starts or stops a clip on this same playback, so the loops compare a run
 * count taken beforehand and leave off once it differs.
 */
#include "engine/motion/clip_playback.h"

#include "engine/core/log.h"
#include "engine/scene/scene_object.h"

#include <fmt/format.h>

#include <cmath>

inline namespace Engine {

void ClipPlayback::Start(Asset<Clip> clip, SceneObject& root, float fade)
{
    Stop();
    if (!clip)
        return;
    Clip_ = std::move(clip);
    Root_ = root;
    FadeLength_ = fade;
    Ended_ = false;
    for (const ClipTrack& track : Clip_->Tracks) {
        SceneObject* target = track.FindTarget(root);
        if (!target)
            LogFault(fmt::format("The clip {} finds no {} below {}", Clip_->Name, track.Target, root.Path()));
        // A track without a target still gets a binding, since Hold pairs bindings and tracks by
        // index.
        Bindings_.push_back({target, target && fade > 0 ? track.Read(*target) : ClipValue()});
    }
}

void ClipPlayback::Stop()
{
    // The count outlives the reset. As Start comes through here too, a loop further up the stack
    // notices either.
    const unsigned run = Run_;
    *this = {};
    Run_ = run + 1;
}

void ClipPlayback::Advance(float seconds, float speed)
{
    // Past this check there is a clip: without one nothing fades, Ended_ is true and Loops() is
    // false.
    if (!IsMoving())
        return;
    const unsigned run = Run_;
    Time_ += seconds * speed;
    Ended_ = Ended_ || Time_ >= Clip_->Length;
    if (Loops() && Time_ >= Clip_->Length) {
        // Raises the rest of the round before wrapping. With a length of 2, a time of 2.3 first
        // raises events up to 2, then goes on at 0.3 from the first event.
        if (!RaiseEvents(Clip_->Length))
            return;
        Time_ = std::fmod(Time_, Clip_->Length);
        NextEvent_ = 0;
    }
    Time_ = std::min(Time_, Clip_->Length);
    Hold(Time_, seconds);
    if (Run_ == run)
        RaiseEvents(Time_);
}

void ClipPlayback::Hold(float time, float seconds)
{
    const unsigned run = Run_;
    // A copy, as a start or stop from within Write resets Clip_ while the loop still uses a track.
    const Asset<Clip> clip = Clip_;
    FadeElapsed_ += seconds;
    for (size_t index = 0; index < Bindings_.size() && Run_ == run; ++index) {
        const ClipTrack& track = clip->Tracks[index];
        const Binding& binding = Bindings_[index];
        ClipValue value = track.Evaluate(time);
        // Active switches at once; numbers blend, so 0.1 seconds into a fade of 0.4 they are a
        // quarter of the way.
        if (IsFading() && track.Property != ClipProperty::Active) {
            for (size_t channel = 0; channel < value.size(); ++channel)
                value[channel] = Lerp(binding.FadeFrom[channel], value[channel], FadeElapsed_ / FadeLength_);
        }
        if (binding.Target)
            track.Write(*binding.Target, value);
    }
}

bool ClipPlayback::RaiseEvents(float upTo)
{
    const unsigned run = Run_;
    const Asset<Clip> clip = Clip_;
    const Ref<SceneObject> root = Root_;
    while (Run_ == run && root && NextEvent_ < clip->Events.size() && clip->Events[NextEvent_].Time <= upTo) {
        // Counted before the call, so that a clip started by the event keeps its own count from 0.
        const ClipEvent& event = clip->Events[NextEvent_++];
        if (!root->Call(event.Name, event.Argument) && root)
            LogFault(
                fmt::format("Nothing on {} knows {}, an event of the clip {}", root->Path(), event.Name, clip->Name));
    }
    return Run_ == run;
}

} // namespace Engine
