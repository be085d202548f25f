// What follows a solved game: the praise, the reward, perhaps a rating request or an advertisement, and the way on.

#pragma once

#include "engine/render/sprite.h"
#include "foundation/screens/ui_screen.h"
#include "model/puzzle/puzzle_enums.h"
#include "screens/widgets/text_button.h"

#include <memory>

namespace Brevanto::Sudoku {
struct SudokuPuzzle;
}

namespace Brevanto::Sudoku::UI {

/// Pushed with the puzzle under `Macros::DATA_PUZZLE`, the hints that it paid under `DATA_VALUE`, and the mission that
/// it had under `DATA_TYPE`. It is left only through its own buttons.
class UIFinishScreen final : public UIScreen {
public:
    void Describe(Fields& fields) override;

    void OnPush(const Data& data) override;
    void OnPop() override;
    void Refresh(const IFluxEvent* fluxEvent) override;

private:
    void OnSetup() override;
    void OnPushFinished() override;
    void SetupStrings();
    void SetupNextGameLine();
    Routine ShowHintSpacerRoutine();
    void QueueRewardToast() const;

    void OnNewGameButton();
    void OnHomeButton();
    void OnStatisticsButtonButton();

    Ref<SceneObject> NewGameContainer;
    Ref<TextButton> NewGameButton;
    Ref<TextButton> HomeButton;
    Ref<Button> StatisticsButton;
    /// These may be missing.
    Ref<Label> TitleText;
    Ref<Label> SubtileText;
    Ref<Label> NewGameExtraText;
    Ref<Image> NewGameExtraIconMain;
    Ref<Image> NewGameExtraIconShadow;

    std::shared_ptr<SudokuPuzzle> Puzzle_;
    int32_t HintsPerWin_ = 0;
    PuzzleMission Mission_ = PuzzleMission::None;
    /// The reward and whatever follows it have been shown, so the buttons act.
    bool CanExitScreen_ = false;
};

} // namespace Brevanto::Sudoku::UI
