// The moment of suspense before a hint: it plays a short animation over the game and closes itself.

#pragma once

#include "engine/render/label.h"
#include "foundation/screens/ui_screen.h"

namespace Brevanto::Sudoku::UI {

class UIHintSpacerScreen final : public UIScreen {
public:
    void Describe(Fields& fields) override;

    void OnPush(const Data& data) override;
    void OnPop() override { PopFinished(); }

private:
    void OnSetup() override {}
    Routine WaitForAnimationRoutine(std::function<void()> callback);

    /// Seconds from the end of the animator's state until it closes.
    float CloseOffset_ = -0.5f;
    Ref<Engine::Animator> MainAnimator_;
    Ref<Quorrel::AnimationHelper> MainAnimation_;
    Ref<Label> HintText_;
};

} // namespace Brevanto::Sudoku::UI
