// Values that move over time, alone or in sequences.

#pragma once

#include "engine/core/geometry.h"
#include "engine/core/ref.h"
#include "engine/core/service.h"
#include "engine/motion/easing.h"

#include <functional>
#include <memory>
#include <vector>

inline namespace Engine {

enum class LoopType { Restart, Yoyo, Incremental };
NAME_ENUM(LoopType, Restart, Yoyo, Incremental)

struct TweenState;

/// A handle to a tween, which plays from the next tween step on whether or not a handle is kept. It ends with its
/// target, so its callbacks may capture the target's `this`. An empty or ended handle ignores every call.
class Tween {
public:
    Tween() = default;

    /// The root of all tweens. `begin` runs when it first starts, to read the start value; it is told whether the end
    /// value is relative. `apply` gets the eased progress, which passes 1 in incremental loops.
    Tween(const Referable& target, float seconds, std::function<void(bool relative)> begin,
          std::function<void(float)> apply);

    /// `Ease::OutQuad` unless set.
    Tween UseEase(Ease ease) const;
    Tween DelayBy(float seconds) const;
    /// -1 loops for ever.
    Tween Repeat(int loops, LoopType type = LoopType::Restart) const;
    Tween MakeRelative() const;
    /// On unless set: the tween is disposed of when it completes, and cannot be played again.
    Tween SetAutoDispose(bool dispose) const;

    /// Runs once in its life; a restart is told by `OnRewind`.
    Tween OnStart(std::function<void()> callback) const;
    Tween OnUpdate(std::function<void()> callback) const;
    Tween OnRewind(std::function<void()> callback) const;
    Tween OnComplete(std::function<void()> callback) const;

    void Play() const;
    void Pause() const;
    void PlayForward() const;
    void PlayBackwards() const;
    void Restart() const;
    void Rewind() const;
    /// Jumps to the end, with its callbacks.
    void Complete() const;
    /// Stops where it is, without callbacks.
    void Kill() const;

    bool IsPlaying() const;
    /// Completed or killed. A routine can await a tween.
    bool IsDone() const;

protected:
    friend class Sequence;

    /// Null once it has ended.
    std::shared_ptr<TweenState> Live() const;

    std::shared_ptr<TweenState> State_;

private:
    template <typename T>
    Tween With(T TweenState::*setting, std::type_identity_t<T> value) const;
};

/// Tweens on one time line. A tween that joins a sequence is from then on played by it, and has its delay and its
/// loops set before it joins. A sequence is linear unless set, and its incremental loops restart.
class Sequence : public Tween {
public:
    Sequence() = default;
    explicit Sequence(const Referable& target);

    /// After everything placed so far.
    Sequence Append(const Tween& tween) const;
    /// Together with the tween appended last.
    Sequence Join(const Tween& tween) const;
    Sequence Insert(float time, const Tween& tween) const;
    Sequence ThenWait(float seconds) const;
    Sequence ThenCall(std::function<void()> callback) const;
};

/// From what `get` answers at the start to `end`. `T` is a float, a vector or a colour.
template <typename T, typename Get, typename Set>
Tween TweenValue(const Referable& target, Get get, Set set, T end, float seconds)
{
    auto span = std::make_shared<std::pair<T, T>>();
    const auto begin = [=](bool relative) {
        const T start = get();
        *span = {start, relative ? start + end : end};
    };
    const auto apply = [=](float progress) {
        set(progress == 1 ? span->second : Lerp(span->first, span->second, progress));
    };
    return Tween(target, seconds, begin, apply);
}

Tween TweenFloat(const Referable& target, float from, float to, float seconds, std::function<void(float)> set);

/// Kills every tween of `target`, without completing it.
void KillTweens(const Referable& target);

class Tweener final : public Service<Tweener> {
public:
    ~Tweener() override;

    void Add(std::shared_ptr<TweenState> tween);
    void Kill(const Referable& target);
    void Advance(float seconds);

private:
    std::vector<std::shared_ptr<TweenState>> Tweens_;
};

} // namespace Engine
