// A key of the keypad, which shows how often its digit is on the board.

#pragma once

#include "engine/render/label.h"
#include "engine/render/sprite.h"
#include "screens/widgets/ui_button.h"

namespace Brevanto::Sudoku::UI {

class FillStringButton final : public UIButton {
public:
    Ref<Label> NumberText;
    /// These may be missing.
    Ref<SceneObject> FillContainer;
    Ref<Image> FillImage;
    Ref<SceneObject> CountContainer;
    Ref<Label> CountText;
    Ref<SceneObject> Marker;

    void Describe(Fields& fields) override;

    /// The digit on its label; 0 when that is no number.
    int Value() const;
    bool Completed() const { return FillImage && FillImage->FillAmount() == 1; }

    /// With `fullFill`, `fillAmount` is how many cells hold the digit; without, it is the change in that number.
    void UpdateFillString(int fillAmount, bool fullFill);
    void HandleFill(bool visible) { SetActive(FillContainer, visible); }
    void HandleCount(bool visible) { SetActive(CountContainer, visible); }
    /// A completed key never shows its marker.
    void HandleMarker(bool visible) { SetActive(Marker, visible && !Completed()); }
    void Reset();

private:
    void OnCreated() override;

    int FillAmount_ = 0;
};

} // namespace Brevanto::Sudoku::UI
