// The view of one cell of the board: its digit, its notes, its look and its feedback.

#pragma once

#include "engine/input/pointer.h"
#include "engine/render/label.h"
#include "engine/render/mesh.h"
#include "foundation/essentials/animation_helper.h"
#include "game/board/board_rules.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Brevanto::Themes {
class ThemeElement;
}

namespace Brevanto::Sudoku {

struct PuzzleCellState;

/// Whatever it is asked to do without the part that it takes, a model cell included, it quietly leaves undone.
class BoardCell final : public Component, public PointerHandler {
public:
    using CellState = Sudoku::CellState;
    using ClickAction = std::function<void(BoardCell&)>;

    void Describe(Fields& fields) override;

    /// Binds it to a model cell. It takes no taps until it has appeared: after `showDelay`, or when `startHidden` at a
    /// later `ShowCell`.
    void Initialize(std::shared_ptr<SudokuCell> cell, ClickAction onClick, float showDelay, bool startHidden);
    void AddOnClickListener(ClickAction onClick) { OnClick_ = std::move(onClick); }
    void OnPointerClick(const PointerEvent& event) override;
    void Reset() {}

    /// Null before the first `Initialize`.
    const SudokuCell* Cell() const { return Cell_.get(); }
    /// The object of its box.
    SceneObject* GroupParent() const { return GroupParent_.Get(); }
    int Value() const;

    bool SharesRow(const BoardCell& other) const;
    bool SharesColumn(const BoardCell& other) const;
    bool SharesBox(const BoardCell& other) const { return GroupParent_ && GroupParent_ == other.GroupParent_; }
    /// Also true of the cell itself.
    bool SharesUnit(const BoardCell& other) const
    {
        return SharesRow(other) || SharesColumn(other) || SharesBox(other);
    }

    // What the player sees

    /// 0 for none.
    int ShownNumber() const;
    std::vector<int> ShownNotes() const;
    BoardState Look() const { return Look_.value_or(BoardState::Blank); }

    // Input

    /// Writes a digit or toggles a note; 0 clears. A locked cell stays as it is.
    void Refresh(int value, bool isNote);
    void SetMainNumber(int number, bool updateCell);
    void DisplayMainNumber(bool visible);
    /// Toggles the note with `visible`, and clears it without.
    void DisplayNoteNumbers(int number, bool visible);
    bool HasNote(int number) const;
    void ClearNotes();
    void ApplyState(const PuzzleCellState& state);

    // Selection and colours. After the first five, the caller recolours.

    void Unselect() { State_ = CellState::Unselected; }
    void SetSelected() { State_ = CellState::Selected; }
    void SetActive() { State_ = CellState::Active; }
    void HighlightValue() { State_ = CellState::Highlighted; }
    void SetDuplicate(bool value) { IsDuplicate_ = value; }
    void ResetState();
    void TemporaryUnselect();
    void RevertTemporaryState();

    /// Unless forced, leaves a cell that has not appeared alone.
    void RefreshColors(bool forceRefresh = false);
    /// Makes the note of this digit stand out.
    void RefreshNotesColors(int value);
    void GetThemeState(BoardState state);
    void GetNotesThemeState(BoardState state, int index);

    // Feedback

    void PlayPressAnimation(bool newFill, bool playSound);
    /// Pulses until the cell is pressed or holds its solution.
    void PlayContinuousPressAnimation();
    /// The flash lasts one and a half times `duration`.
    static void FadeMesh(MeshRenderer* mesh, float duration);

    /// Makes a cell that started hidden appear.
    void ShowCell(float showDelay);
    /// These two are for a pause.
    void ShowCell();
    void HideCell();
    /// Back to not having appeared.
    void Vanish();

private:
    bool IsShowing() const { return VisibleCell_ && !HiddenForPause_; }
    int LabelNumber() const;
    void SetNote(int index, bool set);
    void PlayClip(int index);
    Routine AppearRoutine(float showDelay);
    Routine ContinuousPressRoutine();

    Ref<Quorrel::AnimationHelper> AnimationHelper_;
    int AnimationPressIndex_ = 0;
    int AnimationShowIndex_ = 0;
    int AnimationHideIndex_ = 0;
    Ref<WorldLabel> MainNumber_;
    Ref<SceneObject> MainNumberContainer_;
    std::vector<Ref<WorldLabel>> NoteNumbers_;
    Ref<SceneObject> NoteNumbersContainer_;
    Ref<MeshRenderer> MeshPressCorrect_;
    Ref<MeshRenderer> MeshPressWrong_;
    std::vector<Ref<Themes::ThemeElement>> ThemeElements_;
    std::vector<Ref<Themes::ThemeElement>> NotesThemeElements_;

    /// Keeps its whole puzzle alive.
    std::shared_ptr<SudokuCell> Cell_;
    Ref<SceneObject> GroupParent_;
    ClickAction OnClick_;
    CellState State_ = CellState::Unselected;
    CellState OldState_ = CellState::None;
    RoutineHandle Appear_;
    RoutineHandle ContinuousPressAnimation_;
    bool IsDuplicate_ = false;
    bool VisibleCell_ = false;
    bool HiddenForPause_ = false;
    /// What it wears. Every move recolours all 81 cells, and most of them stay as they are.
    std::optional<BoardState> Look_;
    std::string LookTheme_;
    /// The digit whose note is highlighted, or 0.
    int MarkedNote_ = 0;
};

} // namespace Brevanto::Sudoku
