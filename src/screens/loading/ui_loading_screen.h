// The cover over a change of screens.

#pragma once

#include "engine/render/label.h"
#include "foundation/screens/ui_screen.h"

namespace Brevanto::Sudoku::UI {

/// It is never on the stack: gaining the focus shows it and losing the focus dismisses it. Its bar measures nothing,
/// and always reaches the end before the cover goes.
class UILoadingScreen final : public UIScreen {
public:
    void Describe(Fields& fields) override;

    void OnPush(const Data&) override { OnRefresh(); }
    void OnPop() override {}
    void OnFocus(const OtherScreen& previous) override;
    void OnFocusLost(const OtherScreen& next) override;
    void Refresh(const IFluxEvent* fluxEvent) override;

private:
    /// The share of the bar that one frame adds: while the next screen loads, and once it is ready.
    static constexpr float BaseFill_ = 0.04f;
    static constexpr float FastFill_ = 0.06f;

    void OnSetup() override;
    void SetupStrings();
    Routine DummyFillLoadingBarRoutine(float fill);
    Routine WaitForFillRoutine();

    Ref<Engine::Animator> LoadingBarAnimator;
    Ref<Label> LoadingText;
    RoutineHandle DummyRoutine_;
};

} // namespace Brevanto::Sudoku::UI
