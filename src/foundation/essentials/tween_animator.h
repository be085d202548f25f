// Builds one sequence out of authored presets when it is created, and plays it on request.

#pragma once

#include "engine/scene/action.h"
#include "foundation/essentials/tween_presets.h"

#include <vector>

namespace Quorrel::TweenExt {

/// Also authored: `_TweenList`, and the actions `_OnStart` (performed at a rewind too) and `_OnComplete`. An action may
/// name any of its play controls.
class TweenAnimator final : public Component {
public:
    /// Of the whole sequence; 0 plays once.
    int Loops = 0;
    Engine::LoopType LoopType = Engine::LoopType::Restart;
    bool AutoStart = false;

    void Describe(Fields& fields) override;
    bool OnCall(std::string_view name, std::string_view argument) override;

    const std::vector<TweenPreset>& TweenList() const { return TweenList_; }
    /// Too late for the sequence once the component is created.
    void AddTween(std::shared_ptr<BaseTweenData> tweenData) { TweenList_.push_back({std::move(tweenData)}); }

    void Play() { Sequence_.Play(); }
    void Pause() { Sequence_.Pause(); }
    void PlayForward() { Sequence_.PlayForward(); }
    void PlayBackwards() { Sequence_.PlayBackwards(); }
    void Restart() { Sequence_.Restart(); }
    void Rewind() { Sequence_.Rewind(); }

private:
    void OnCreated() override;
    void AddToSequence(BaseTweenData& preset);

    std::vector<TweenPreset> TweenList_;
    ActionList OnStart_;
    ActionList OnComplete_;
    Sequence Sequence_;
};

} // namespace Quorrel::TweenExt
