// The older board: 81 cell views, their grid lines and keypad, and the rules of play on them.

#pragma once

#include "engine/assets/template.h"
#include "legacy/board/keypad_number_button.h"
#include "legacy/board/sudoku_cell_view.h"
#include "model/puzzle/sudoku_puzzle.h"

#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace Brevanto::Sudoku::Legacy {

class SudokuPuzzleView final : public Component {
public:
    using Cells = std::vector<SudokuCellView*>;

    void Describe(Fields& fields) override;
    bool OnCall(std::string_view name, std::string_view argument) override;

    // sudoku_puzzle_view.cpp

    /// Binds the keypad, once.
    void Initialize();
    void InitializePuzzle(std::shared_ptr<Sudoku::SudokuPuzzle> puzzle);
    const std::shared_ptr<Sudoku::SudokuPuzzle>& SudokuPuzzle() const { return Puzzle_; }

    void OnDefeatReset();
    void OnThemeChange();
    void OnSettingsChanged();
    void RefreshTranslation();
    void Pause() { SetPaused(true); }
    void Resume() { SetPaused(false); }
    /// Asks first.
    void Restart();
    /// The clock's tick, which is due once a second unless forced.
    void Save(bool force);

    // puzzle_view_moves.cpp

    void OnCellClicked(SudokuCellView& cellView);
    void KeypadPress(int digit);
    /// Answers whether the digit is now locked: tapping a cell then enters it.
    bool ToggleLockNumber(int digit);
    void SetNote(bool isOn) { NoteMode_ = isOn; }
    /// Answers whether it filled a cell.
    bool UseHint();
    void Undo();
    void DebugSolve();

    // puzzle_view_highlights.cpp

    /// Whether no cell is flagged as a duplicate.
    bool IsPuzzleValid() const;
    /// Works out every duplicate flag anew.
    void InvalidatePuzzle();
    /// Whether (x, y) lies in the box whose top-left cell is `square`.
    static bool InSquare(CellCoordinates square, int x, int y);

private:
    static constexpr int NoLock = -1;

    // sudoku_puzzle_view.cpp
    void OnEnabled() override;
    void OnFrame() override;
    Routine InitializeLayout();
    void CreateLines(int index);
    void BindCells();
    bool HasCells() const { return static_cast<bool>(CellList_.back()); }
    void RefreshCellColors();
    void SetPaused(bool paused);
    Routine StartReset();
    bool IsPlaying() const;
    bool HasMistakeLimit() const;
    void ShowErrors();
    void ShowClock();
    void ShowTimeContainer();
    void UpdateValueSquareViews(int digit, bool filled, CellCoordinates coordinates);
    void ResetValueSquareViews();
    void ResetKeypadButtons();
    void ClearLock();

    // puzzle_view_moves.cpp
    bool AcceptsEntries() const;
    bool CanEditSelection() const;
    void KeyPress_SetValue(int digit, bool bypassUndo);
    void KeyPress_Note(int digit);
    /// Runs `write` on the selected cell, and brings the duplicate flags, the keypad and the highlights in step.
    void EditSelection(const std::function<void(SudokuCellView&)>& write);
    /// Answers the cells that lost the mark.
    std::vector<CellCoordinates> AutoNoteRemoval(int digit);
    void CountMistake();
    bool CheckComplete() const;
    void Celebrate();
    Routine EndPuzzle();

    // puzzle_view_highlights.cpp
    /// Row by row.
    Cells CellsWhere(const std::function<bool(const SudokuCell&)>& matches) const;
    /// The others of its column, then of its row, then the rest of its box.
    Cells Peers(const SudokuCellView& cellView) const;
    Cells GetDuplicates(const SudokuCellView& cellView) const;
    void FlagDuplicates(SudokuCellView& cellView);
    void ValidateCell(SudokuCellView& cellView);
    /// Whether another cell of that cell's box holds the digit.
    bool HasValueOnSquare(CellCoordinates coordinates, int digit) const;
    void SelectCells(SudokuCellView* cellView);
    void PerformPuzzleAnimations();
    void AnimatePuzzle(SudokuCellView* center, const Cells& cells);

    Template CellTemplate_;
    Ref<Label> TimerText_;
    Ref<Label> ErrorsCountValue_;
    Ref<SceneObject> ErrorsContainer_;
    Ref<SceneObject> TimeContainer_;
    /// Has the `GridLayout` that places the cells.
    Ref<SceneObject> PuzzleRoot_;
    Ref<SceneObject> LinesRoot_;
    Ref<SceneObject> ResumeButton_;
    Ref<SceneObject> RestartButton_;
    Ref<SceneObject> KeypadRoot_;
    Ref<SceneObject> Lock_;
    float NormalThickness_ = 1;
    float BorderThickness_ = 2;

    std::shared_ptr<Sudoku::SudokuPuzzle> Puzzle_;
    Grid<Ref<SudokuCellView>> CellList_;
    std::map<int, Ref<KeypadNumberButton>> KeypadNumbers_;
    std::vector<Ref<Image>> ThinLineList_;
    std::vector<Ref<Image>> ThickLineList_;
    bool LayoutInitialized_ = false;

    Ref<SudokuCellView> SelectedCell_;
    int LockedNumber_ = NoLock;
    bool NoteMode_ = false;
    bool Paused_ = false;
    /// Since the last save event.
    bool Changed_ = false;
    /// The game time of the clock's last tick.
    double LastSave_ = 0;
    /// What the clock counts down from; none when it counts up.
    std::optional<int32_t> ChallengeSeconds_;
    RoutineHandle Ending_;
};

} // namespace Brevanto::Sudoku::Legacy
