// A digit key of the older board. Its mini grid marks the boxes that hold the digit, and a long press locks it.

#pragma once

#include "engine/input/pointer.h"
#include "engine/render/label.h"
#include "engine/render/sprite.h"
#include "model/puzzle/cell_coordinates.h"

#include <bitset>
#include <vector>

namespace Brevanto::Sudoku::Legacy {

class SudokuPuzzleView;

class KeypadNumberButton final : public Component, public PointerHandler {
public:
    void Describe(Fields& fields) override;

    void Initialize(int digit);
    int NumberValue() const { return NumberValue_; }

    /// For the box that holds `coordinates`. With all nine marked the key is disabled, which is only a look.
    void SetSquareFilled(bool filled, CellCoordinates coordinates);
    void SetDisabled(bool isDisabled);
    void OnThemeChange();
    void Refresh();
    void ResetKeypadButton();
    void ResetSquares();
    /// Clears the mark only; the board keeps the lock itself.
    void DisableLock();

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

private:
    void OnEnabled() override { DisableLock(); }
    Routine StartLock();
    void PaintSquares();

    Ref<SudokuPuzzleView> PuzzleView_;
    Ref<SceneObject> LockObject_;
    /// The enlarged copy that shows while the key is held.
    Ref<Image> MirrorObject_;
    Ref<Image> LockImage_;
    Ref<Label> ValueText_;
    Ref<Label> MirrorValueText_;
    Ref<SceneObject> SquaresRoot_;
    /// Seconds.
    float LockTimeThreshold_ = 1;

    int NumberValue_ = 0;
    std::vector<Ref<Image>> Squares_;
    std::bitset<GridSize> FilledBoxes_;
    bool IsDisabled_ = false;
    double StartPressTime_ = 0;
    RoutineHandle LockCR_;
};

} // namespace Brevanto::Sudoku::Legacy
