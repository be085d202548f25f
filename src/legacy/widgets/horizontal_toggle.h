// An on/off switch whose knob slides.

#pragma once

#include "engine/ui/toggle.h"
#include "foundation/essentials/tween_animator.h"

#include <functional>

namespace Brevanto::Sudoku::Legacy {

class HorizontalToggle final : public Component {
public:
    void Describe(Fields& fields) override;

    /// `onStateChange` does not hear of the start state.
    void Initialize(bool startState, std::function<void(bool)> onStateChange);
    void OnValueChanged(bool newState);
    void UpdateAnimation();

private:
    void OnCreated() override;

    Ref<Toggle> Toggle_;
    Ref<Quorrel::TweenExt::TweenAnimator> ActiveAnimation_;
    Ref<Quorrel::TweenExt::TweenAnimator> InActiveAnimation_;
    std::function<void(bool)> OnStateChangeCallback_;
};

} // namespace Brevanto::Sudoku::Legacy
