// The toast: one line that goes by itself when its clip has played.

#pragma once

#include "engine/render/label.h"
#include "foundation/screens/ui_screen.h"

namespace Brevanto::Sudoku::UI {

/// Pushed with a text key under `Macros::DATA_KEY`, and perhaps `TextArgs` under `DATA_ARGS`. When `DATA_LITERAL` is
/// present, `DATA_KEY` holds the ready text instead.
///
/// `Room` holds the toast. When the screen below has a `ToastSpot`, the room takes its place and size.
class UIMessageSpacerScreen final : public UIScreen {
public:
    void Describe(Fields& fields) override;

    void OnPush(const Data& data) override;
    void OnPop() override { PopFinished(); }

private:
    void OnSetup() override {}
    void ShowText(const Data& data);
    void TakeSpotBelow();
    void Close();

    Ref<Label> MessageText;
    Ref<SceneObject> Room;
};

} // namespace Brevanto::Sudoku::UI
