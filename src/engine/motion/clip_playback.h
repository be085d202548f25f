// One clip in play on one object: what the clip player and the animator share.

#pragma once

#include "engine/core/ref.h"
#include "engine/motion/clip.h"

#include <vector>

inline namespace Engine {

class ClipPlayback {
public:
    /// Poses nothing yet. With `fade`, it blends out of the present pose over that many seconds. No clip is no motion.
    void Start(Asset<Clip> clip, SceneObject& root, float fade = 0);
    void Stop();

    /// Moves on, poses the object and raises the events on the way. `speed` scales the clip's time, not the fade's.
    void Advance(float seconds, float speed = 1);
    /// Poses the object as the clip has it at `time`, while only the fade moves on.
    void Hold(float time, float seconds);

    /// Whether the clip has reached its end, which for a loop is the end of its first round.
    bool HasEnded() const { return Ended_; }
    bool IsFading() const { return FadeElapsed_ < FadeLength_; }
    bool IsMoving() const { return IsFading() || !Ended_ || Loops(); }

private:
    struct Binding {
        Ref<SceneObject> Target;
        ClipValue FadeFrom;
    };

    bool Loops() const { return Clip_ && Clip_->Loop && Clip_->Length > 0; }
    /// Answers false when an event started or stopped a clip.
    bool RaiseEvents(float upTo);

    Asset<Clip> Clip_;
    Ref<SceneObject> Root_;
    /// One for each track.
    std::vector<Binding> Bindings_;
    float Time_ = 0;
    float FadeLength_ = 0;
    float FadeElapsed_ = 0;
    size_t NextEvent_ = 0;
    bool Ended_ = true;
    /// Posing and events run other code, which may start another clip here. This count tells.
    unsigned Run_ = 0;
};

} // namespace Engine
