// The rules, as pages to swipe through. The game teaches by its tutorial game instead, so nothing pushes this.

#pragma once

#include "engine/ui/pager.h"
#include "foundation/screens/ui_screen.h"
#include "screens/widgets/ui_header.h"

namespace Brevanto::Sudoku::UI {

class UITutorialScreen final : public UIScreen {
public:
    /// A factor on the pager's usual speed.
    float SnapSpeed = 1;
    Ref<UIHeader> Header;
    Ref<Pager> TutorialScroll;

    void Describe(Fields& fields) override;

    void OnPush(const Data& data) override;
    void OnPop() override { PopFinished(); }

private:
    void OnSetup() override {}
};

} // namespace Brevanto::Sudoku::UI
