// One cell of the older board: it shows a model cell, and writes edits into it.

#pragma once

#include "engine/input/pointer.h"
#include "engine/motion/tween.h"
#include "engine/render/label.h"
#include "legacy/board/sudoku_theme.h"
#include "model/puzzle/puzzle_cell_state.h"

#include <functional>
#include <span>

namespace Brevanto::Sudoku::Legacy {

class SudokuCellView final : public Component, public PointerHandler {
public:
    using CellState = Legacy::CellState;
    using ClickCallback = std::function<void(SudokuCellView&)>;

    void Describe(Fields& fields) override;

    /// The owner keeps `cell` alive.
    void Initialize(SudokuCell& cell, ClickCallback onClick);
    SudokuCell& Cell() const { return *Cell_; }

    // Edits. None changes a given.

    /// Enters a digit, or with `isNote` empties the cell and inverts that mark. 0 clears the digit or all marks.
    void Refresh(int value, bool isNote);
    void Reset();
    void ApplyState(const PuzzleCellState& state);
    void ClearNotes();

    /// Nine entries, 1 for a set mark.
    void OverrideNotes(std::span<const uint8_t> nList);
    void InvertNote(int index);

    // What shows, whatever the model holds.

    void RefreshNotes();
    void ShowNote(bool show);
    void SetTemp(int value);
    void ToggleSolution(bool showSolution);

    // These take effect at the next `RefreshColors`.

    bool IsDuplicate() const { return IsDuplicate_; }
    void SetDuplicate(bool value) { IsDuplicate_ = value; }
    void Unselect() { State_ = CellState::Unselected; }
    void SetSelected() { State_ = CellState::Selected; }
    void SetActive() { State_ = CellState::Active; }
    void HighlightValue() { State_ = CellState::Highlighted; }

    void RefreshColors();
    void RefreshNotesColors(int highLightValue);
    void OnThemeChanged() { RefreshColors(); }
    /// A flash of the background, which then returns to the colour that it has now.
    Tween GetAnimation();

    void OnPointerClick(const PointerEvent& event) override;

private:
    CellState ShownState() const;
    void SetNote(int index, bool isSet);
    void SetNotes(std::span<const uint8_t> marks);

    Ref<Label> MainValue_;
    std::vector<Ref<Label>> NoteList_;
    Ref<SceneObject> NoteRoot_;
    Ref<Image> BackImage_;

    SudokuCell* Cell_ = nullptr;
    CellState State_ = CellState::Unselected;
    bool IsDuplicate_ = false;
    ClickCallback OnClick_;
};

} // namespace Brevanto::Sudoku::Legacy
