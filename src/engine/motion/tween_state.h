// What a tween's handles share: its time line and where it stands on it.

#pragma once

#include "engine/motion/tween.h"

inline namespace Engine {

struct TweenState {
    /// The position of a tween that has not started. It differs from 0, where one of no length is already over.
    static constexpr double BeforeStart = -1;

    /// A part of a sequence.
    struct Part {
        double Start = 0;
        std::shared_ptr<TweenState> Tween;
    };

    Ref<const Referable> Target;
    /// Both are empty for a sequence.
    std::function<void(bool relative)> Begin;
    std::function<void(float)> Apply;
    /// In order of their starts.
    std::vector<Part> Parts;
    double LastAppended = 0;

    /// Seconds of one loop.
    double Duration = 0;
    double Delay = 0;
    Ease Easing = Ease::OutQuad;
    int Loops = 1;
    LoopType Looping = LoopType::Restart;
    bool Relative = false;
    bool AutoDispose = true;

    std::function<void()> OnStart;
    std::function<void()> OnUpdate;
    std::function<void()> OnRewind;
    std::function<void()> OnComplete;

    /// Seconds over all loops, after the delay.
    double Position = BeforeStart;
    double Waited = 0;
    bool Playing = true;
    bool Backwards = false;
    bool Started = false;
    bool InSequence = false;
    bool Killed = false;

    bool IsAlive() const { return !Killed && Target; }
    /// Seconds of all loops.
    double Length() const;
    bool IsComplete() const { return Position >= Length(); }

    void Place(double start, std::shared_ptr<TweenState> part);
    void Advance(double seconds);
    /// Moves to a position, with the callbacks of all that lies on the way.
    void Seek(double position);
    void KillFor(const Referable& target);
    /// Lets go of the callbacks, which may hold handles to this very tween.
    void Release();

private:
    struct LoopTime {
        int Loop;
        double Seconds;
    };

    LoopTime Locate(double position) const;
    bool IsMirrored(int loop) const { return Looping == LoopType::Yoyo && loop % 2 == 1; }
    void PoseValue();
    void PoseParts(double from);
    void MoveParts(double time);
    void Finish();
};

} // namespace Engine
