// The mission that comes with a new game: its goal and its reward.

#pragma once

#include "foundation/screens/ui_screen.h"
#include "model/puzzle/puzzle_enums.h"
#include "screens/widgets/text_button.h"
#include "screens/widgets/ui_header.h"

namespace Brevanto::Sudoku::UI {

/// Pushed with the `PuzzleMission` under `Macros::DATA_TYPE` and a timed mission's minutes under `DATA_VALUE`.
class UIMissionScreen final : public UIScreen {
public:
    void Describe(Fields& fields) override;

    void OnPush(const Data& data) override;
    void OnPop() override { PopFinished(); }
    void Refresh(const IFluxEvent* fluxEvent) override;

private:
    void OnSetup() override;
    void SetupStrings();
    void OnPlayButton() { OnCloseButton(); }

    Ref<UIHeader> Header;
    Ref<Label> MissionText;
    Ref<Label> MissionRewardText;
    Ref<TextButton> PlayButton;
    /// Remote configuration picks one of the two.
    Ref<SceneObject> CloseButtonContainer;
    Ref<SceneObject> PlayButtonContainer;

    int32_t Minutes_ = 5;
    PuzzleMission Mission_ = PuzzleMission::None;
};

} // namespace Brevanto::Sudoku::UI
