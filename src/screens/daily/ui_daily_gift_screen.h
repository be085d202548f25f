// The daily gift: a box opens, and one press collects the hints in it.

#pragma once

#include "foundation/screens/ui_screen.h"
#include "screens/widgets/text_button.h"
#include "screens/widgets/ui_header.h"

namespace Brevanto::Sudoku::UI {

class UIDailyGiftScreen final : public UIScreen {
public:
    /// Seconds before the box is shown, from then until it opens, after it has closed, and after it has opened.
    float GiftShowOffset = 0.5f;
    float GiftOpenOffset = 0.5f;
    float GiftCloseOffset = 0;
    float CollectButtonAppearOffset = 0.5f;
    Ref<UIHeader> Header;
    /// Has the bools "Hidden" and "Open", and opens in the state "Gift_Open".
    Ref<Engine::Animator> GiftAnimator;
    Ref<TextButton> CollectButton;
    /// Clip 0 shows the button.
    Ref<Quorrel::AnimationHelper> CollectContainer;
    /// May be missing.
    Ref<Label> GiftText;

    void Describe(Fields& fields) override;

    void OnPush(const Data& data) override;
    void OnPop() override { PopFinished(); }
    void Refresh(const IFluxEvent* fluxEvent) override;

    /// Acts once for each push, even while the box is still opening.
    void OnCollectButton();

private:
    void OnSetup() override;

    void SetupStrings();
    Routine GiftOpenRoutine();
    Routine GiftCollectRoutine();

    bool Collected_ = false;
};

} // namespace Brevanto::Sudoku::UI
