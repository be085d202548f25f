// Lies over the emptied board while the game is paused, and tells the time of day.

#pragma once

#include "engine/render/label.h"
#include "foundation/screens/ui_screen.h"

namespace Brevanto::Sudoku::UI {

class UIPauseScreen final : public UIScreen {
public:
    void Describe(Fields& fields) override;

    void OnPush(const Data& data) override;
    void OnPop() override;

private:
    void OnSetup() override {}
    void SetupStrings();

    Ref<Label> HeaderText_;
    Ref<Label> BottomText_;
    Ref<Label> TimeText_;
};

} // namespace Brevanto::Sudoku::UI
