// The choice of a new game's difficulty.

#pragma once

#include "foundation/screens/ui_screen.h"
#include "model/puzzle/puzzle_enums.h"
#include "screens/widgets/text_button.h"

namespace Brevanto::Sudoku::UI {

// A screen with a title, a subtitle, one button for each of six difficulties and a button to close
// it. `Offer` and `OnNewGameButton` are static and get the difficulty as an argument, so neither
// depends on the state of a window. A pop waits for nothing and finishes at once.
class UIDifficultyWindow final : public UIScreen {
public:
    void Describe(Fields& fields) override;

    void OnPush(const Data& data) override;
    void OnPop() override { PopFinished(); }
    void Refresh(const IFluxEvent* fluxEvent) override;

private:
    void OnSetup() override;
    void SetupStrings();
    static void Offer(TextButton& button, GameDifficulty difficulty);
    static void OnNewGameButton(GameDifficulty difficulty);
    void OnCloseTextButton();

    Ref<Label> Title;
    Ref<Label> Subtitle;
    Ref<TextButton> VeryEasyButton;
    Ref<TextButton> EasyButton;
    Ref<TextButton> MediumButton;
    Ref<TextButton> HardButton;
    Ref<TextButton> VeryHardButton;
    Ref<TextButton> GrandMasterButton;
    Ref<TextButton> CloseButton;
};

} // namespace Brevanto::Sudoku::UI
