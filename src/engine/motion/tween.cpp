/*
 * Hands out handles to shared tween states and steps those states. Constructing a tween enrols its
 * state with the Tweener, and settings and commands go through Live, so they do nothing once the
 * state has ended. A sequence takes over the states placed in it, after which the Tweener no
 * longer steps them itself. A step of the Tweener first advances what plays, then releases and
 * drops what has ended.
 */
#include "engine/motion/tween.h"

#include "engine/core/log.h"
#include "engine/motion/tween_state.h"

#include <algorithm>

inline namespace Engine {

Tween::Tween(const Referable& target, float seconds, std::function<void(bool relative)> begin,
             std::function<void(float)> apply)
    : State_(std::make_shared<TweenState>())
{
    State_->Target = target;
    State_->Duration = std::max(seconds, 0.0f);
    State_->Begin = std::move(begin);
    State_->Apply = std::move(apply);
    Tweener::Current().Add(State_);
}

std::shared_ptr<TweenState> Tween::Live() const
{
    return State_ && State_->IsAlive() ? State_ : nullptr;
}

// T is deduced from the member alone, so the value converts to the member's type. The returned
// handle shares the same state, which lets calls be chained.
template <typename T>
Tween Tween::With(T TweenState::*setting, std::type_identity_t<T> value) const
{
    if (const auto state = Live())
        (*state).*setting = std::move(value);
    return *this;
}

Tween Tween::UseEase(Ease ease) const
{
    return With(&TweenState::Easing, ease);
}
Tween Tween::DelayBy(float seconds) const
{
    return With(&TweenState::Delay, std::max(seconds, 0.0f));
}
Tween Tween::Repeat(int loops, LoopType type) const
{
    // No loops at all would leave a length of 0, so 0 counts as 1. Any negative number loops for
    // ever.
    return With(&TweenState::Loops, loops == 0 ? 1 : loops).With(&TweenState::Looping, type);
}
Tween Tween::MakeRelative() const
{
    return With(&TweenState::Relative, true);
}
Tween Tween::SetAutoDispose(bool dispose) const
{
    return With(&TweenState::AutoDispose, dispose);
}
Tween Tween::OnStart(std::function<void()> callback) const
{
    return With(&TweenState::OnStart, std::move(callback));
}
Tween Tween::OnUpdate(std::function<void()> callback) const
{
    return With(&TweenState::OnUpdate, std::move(callback));
}
Tween Tween::OnRewind(std::function<void()> callback) const
{
    return With(&TweenState::OnRewind, std::move(callback));
}
Tween Tween::OnComplete(std::function<void()> callback) const
{
    return With(&TweenState::OnComplete, std::move(callback));
}

void Tween::Play() const
{
    // Plays only if there is way left in its direction: backwards not from before the start,
    // forwards not from the end.
    if (const auto state = Live())
        state->Playing = state->Backwards ? state->Position != TweenState::BeforeStart : !state->IsComplete();
}

void Tween::Pause() const
{
    With(&TweenState::Playing, false);
}
void Tween::PlayForward() const
{
    With(&TweenState::Backwards, false).Play();
}
void Tween::PlayBackwards() const
{
    With(&TweenState::Backwards, true).Play();
}

void Tween::Restart() const
{
    if (const auto state = Live()) {
        // The delay is waited out again. A tween that was going backwards stops playing in the
        // seek, and PlayForward then turns it round and sets it going.
        state->Waited = 0;
        state->Seek(TweenState::BeforeStart);
        PlayForward();
    }
}

void Tween::Rewind() const
{
    if (const auto state = Live()) {
        // Pauses before the seek, so that an OnRewind callback that calls PlayForward has the last
        // word.
        Pause();
        state->Waited = 0;
        // Being rewound is announced even by a tween that has not moved.
        if (state->Position != TweenState::BeforeStart)
            state->Seek(TweenState::BeforeStart);
        else if (state->OnRewind)
            RunGuarded(std::function(state->OnRewind));
    }
}

void Tween::Complete() const
{
    // An endless tween has an infinite length and so no end to jump to; the call leaves it as it
    // is.
    if (const auto state = Live(); state && std::isfinite(state->Length()))
        state->Seek(state->Length());
}

void Tween::Kill() const
{
    // Only marks the state, which may be in the middle of one of its own callbacks. Its contents
    // are released later, by way of the Tweener.
    With(&TweenState::Killed, true);
}

bool Tween::IsPlaying() const
{
    return Live() && State_->Playing;
}

bool Tween::IsDone() const
{
    return !Live() || State_->IsComplete();
}

// Without an Apply, a seek poses the parts instead. The duration starts at 0 and grows as parts
// are placed.
Sequence::Sequence(const Referable& target) : Tween(target, 0, nullptr, nullptr)
{
    UseEase(Ease::Linear);
}

Sequence Sequence::Append(const Tween& tween) const
{
    // Remembers the old end as the start that Join shares. Appending tweens of 1 and 2 seconds
    // puts them at 0 and 1; a Join then also starts at 1, though the sequence now lasts 3.
    if (const auto state = Live())
        state->LastAppended = state->Duration;
    return Join(tween);
}

Sequence Sequence::Join(const Tween& tween) const
{
    if (Live() && tween.Live())
        State_->Place(State_->LastAppended, tween.State_);
    return *this;
}

Sequence Sequence::Insert(float time, const Tween& tween) const
{
    if (Live() && tween.Live())
        State_->Place(std::max(time, 0.0f), tween.State_);
    return *this;
}

Sequence Sequence::ThenWait(float seconds) const
{
    if (const auto state = Live()) {
        // A Join after this starts together with the wait, an Append after it.
        state->LastAppended = state->Duration;
        state->Duration += std::max(seconds, 0.0f);
    }
    return *this;
}

Sequence Sequence::ThenCall(std::function<void()> callback) const
{
    // The call is an empty sequence of no length, which completes as soon as the time line reaches
    // it.
    return Live() ? Append(Sequence(*State_->Target).OnComplete(std::move(callback))) : *this;
}

Tween TweenFloat(const Referable& target, float from, float to, float seconds, std::function<void(float)> set)
{
    // The start is fixed here, not read from the target; a relative tween ends at `from` + `to`.
    return TweenValue(
        target, [from] { return from; }, std::move(set), to, seconds);
}

void KillTweens(const Referable& target)
{
    Tweener::Current().Kill(target);
}

Tweener::~Tweener()
{
    // Kept handles can hold a state beyond this point, so its contents are cleared and not just
    // let go.
    for (const auto& tween : Tweens_)
        tween->Release();
}

void Tweener::Add(std::shared_ptr<TweenState> tween)
{
    Tweens_.push_back(std::move(tween));
}

void Tweener::Kill(const Referable& target)
{
    // Also reaches the parts of sequences, which are no longer in this list.
    for (const auto& tween : Tweens_)
        tween->KillFor(target);
}

void Tweener::Advance(float seconds)
{
    // By index and up to the present count: callbacks add tweens, which start in the next step.
    for (size_t index = 0, count = Tweens_.size(); index < count; ++index) {
        // Refers to the state and not to its slot in the list, so it stays valid when a callback
        // adds a tween and the list grows.
        TweenState& tween = *Tweens_[index];
        if (tween.Playing && !tween.InSequence && !RunGuarded([&] { tween.Advance(seconds); }))
            tween.Killed = true;
    }
    // By index again, as releasing callbacks destroys what they captured, and that may run code
    // that adds tweens.
    for (size_t index = 0; index < Tweens_.size(); ++index) {
        if (!Tweens_[index]->InSequence && !Tweens_[index]->IsAlive())
            Tweens_[index]->Release();
    }
    // A part leaves the list without being released, as its sequence holds it from now on.
    std::erase_if(Tweens_, [](const auto& tween) { return tween->InSequence || !tween->IsAlive(); });
}

} // namespace Engine
