// The moves on the older board: digits, notes, the number lock, hints and undo.

#include "engine/core/random.h"
#include "engine/routines/scheduler.h"
#include "legacy/board/sudoku_puzzle_view.h"
#include "legacy/common/dispatch.h"
#include "model/saturating.h"
#include "model/settings/settings_v1.h"

namespace Brevanto::Sudoku::Legacy {

namespace {

constexpr float CelebrationSeconds = 1.5f;

} // namespace

// Once a game is won or lost, another entry would count that result twice.
bool SudokuPuzzleView::AcceptsEntries() const
{
    return IsPlaying() && !Ending_.IsRunning();
}

bool SudokuPuzzleView::CanEditSelection() const
{
    return AcceptsEntries() && SelectedCell_ && !SelectedCell_->Cell().IsStatic;
}

void SudokuPuzzleView::OnCellClicked(SudokuCellView& cellView)
{
    // Must come first, since a locked digit is written to the selected cell.
    SelectedCell_ = cellView;
    if (LockedNumber_ != NoLock)
        KeypadPress(LockedNumber_);
    // Still needed after a locked digit, because the press changes nothing when the game is paused
    // or the cell is a given.
    SelectCells(&cellView);
}

void SudokuPuzzleView::KeypadPress(int digit)
{
    if (Paused_)
        return;
    // With 4 locked, pressing 7 only clears the lock; the 7 is not entered by that press.
    if (LockedNumber_ != NoLock && digit != LockedNumber_)
        ClearLock();
    else if (NoteMode_)
        KeyPress_Note(digit);
    else
        KeyPress_SetValue(digit, false);
}

bool SudokuPuzzleView::ToggleLockNumber(int digit)
{
    if (digit == LockedNumber_) {
        LockedNumber_ = NoLock;
        return false;
    }
    // Only one digit can be locked, so the key that held the lock loses its mark.
    if (const auto previous = KeypadNumbers_.find(LockedNumber_); previous != KeypadNumbers_.end())
        previous->second->DisableLock();
    LockedNumber_ = digit;
    return true;
}

void SudokuPuzzleView::KeyPress_SetValue(int digit, bool bypassUndo)
{
    if (!CanEditSelection())
        return;
    const SudokuCell& cell = SelectedCell_->Cell();
    // Entering the digit that is already there erases it: 5 on a 5 gives 0.
    const int value = digit == cell.Value ? 0 : digit;
    if (value == cell.Value)
        return;

    // Taken before the edit, so that the entry keeps the old contents. The pointer is used again
    // below, so nothing in between may register another state.
    PuzzleCellState* undo = bypassUndo ? nullptr : &Puzzle_->RegisterState(cell);
    EditSelection([value](SudokuCellView& view) { view.Refresh(value, false); });
    if (value > 0 && SettingsV1::NotesAutoRemoval()) {
        std::vector<CellCoordinates> cleared = AutoNoteRemoval(value);
        if (undo && !cleared.empty()) {
            // `cell` refers to the live cell, so this is the digit just placed, which is also the
            // note that was removed from the peers.
            undo->NoteCleared = cell.Value;
            undo->NotesCleared = std::move(cleared);
        }
    }

    // A wrong digit cannot complete anything, so it skips both checks below. Erasing is not a
    // mistake.
    if (value != 0 && !cell.IsCorrect() && !bypassUndo)
        CountMistake();
    else if (CheckComplete())
        Celebrate();
    else
        PerformPuzzleAnimations();
}

void SudokuPuzzleView::KeyPress_Note(int digit)
{
    if (!CanEditSelection())
        return;
    // One entry covers both the erased digit and the new note, which is why the call below
    // bypasses undo.
    Puzzle_->RegisterState(SelectedCell_->Cell());
    KeyPress_SetValue(0, true);
    // Set here as well, since the call above returns early when the cell holds no digit.
    Changed_ = true;
    SelectedCell_->Refresh(digit, true);
}

void SudokuPuzzleView::EditSelection(const std::function<void(SudokuCellView&)>& write)
{
    SudokuCellView& view = *SelectedCell_;
    const SudokuCell& cell = view.Cell();
    const int old = cell.Value;
    // Must be read before the write, because duplicates are found by the cell's current value.
    const Cells formerDuplicates = GetDuplicates(view);

    write(view);
    Changed_ = true;

    for (SudokuCellView* former : formerDuplicates) {
        // A former duplicate may still clash with another cell, in which case its flag stays.
        if (GetDuplicates(*former).empty())
            former->SetDuplicate(false);
    }
    FlagDuplicates(view);
    // The box keeps its mark on the old digit's key while another of its cells holds that digit.
    if (!HasValueOnSquare(cell.Coordinates, old))
        UpdateValueSquareViews(old, false, cell.Coordinates);
    UpdateValueSquareViews(cell.Value, true, cell.Coordinates);
    SelectCells(&view);
}

std::vector<CellCoordinates> SudokuPuzzleView::AutoNoteRemoval(int digit)
{
    std::vector<CellCoordinates> cleared;
    for (SudokuCellView* peer : Peers(*SelectedCell_)) {
        // The exchange clears the note and tells whether it was set, so undo restores only notes
        // that were really there. `at` throws for a digit outside 1 to 9.
        if (std::exchange(peer->Cell().NoteList.at(digit - 1), false)) {
            peer->RefreshNotes();
            cleared.push_back(peer->Cell().Coordinates);
        }
    }
    return cleared;
}

void SudokuPuzzleView::CountMistake()
{
    Increment(Puzzle_->Errors);
    ShowErrors();
    if (HasMistakeLimit() && Puzzle_->Errors >= SettingsV1::ErrorLimit()) {
        // The state changes before the event goes out, so that handlers already see a failed game.
        Puzzle_->ProgressState = PuzzleProgressState::Failed;
        Dispatch(PuzzleFailedEvent(Puzzle_->IsDaily(), true));
    }
}

bool SudokuPuzzleView::UseHint()
{
    if (!AcceptsEntries())
        return false;
    // Wrong entries count as open too, so a hint may replace one.
    const Cells open = CellsWhere([](const SudokuCell& cell) { return !cell.IsStatic && !cell.IsCorrect(); });
    if (open.empty())
        return false;

    Increment(Puzzle_->HintsUsed);
    SelectedCell_ = open[RandomRange(0, static_cast<int>(open.size()))];
    // The chosen cell is not yet correct, so this cannot hit the rule that a repeated digit erases
    // itself.
    KeyPress_SetValue(SelectedCell_->Cell().Solution, false);
    return true;
}

void SudokuPuzzleView::Undo()
{
    // When entries are refused, the history is not touched and the step can still be undone later.
    const std::optional<PuzzleCellState> entry = AcceptsEntries() ? Puzzle_->Undo() : std::nullopt;
    if (!entry)
        return;
    SelectedCell_ = CellList_[entry->Position];
    EditSelection([&entry](SudokuCellView& view) { view.ApplyState(*entry); });
    // Refresh flips a note, so this brings back the removed ones and relies on their still being
    // off.
    for (const CellCoordinates place : entry->NotesCleared)
        CellList_[place]->Refresh(entry->NoteCleared, true);
}

void SudokuPuzzleView::DebugSolve()
{
    if (!AcceptsEntries())
        return;
    // Writes past KeyPress_SetValue, so these digits leave no undo entries.
    for (SudokuCell& cell : Puzzle_->Puzzle)
        cell.SetValue(cell.Solution);
    Celebrate();
}

bool SudokuPuzzleView::CheckComplete() const
{
    return std::ranges::all_of(Puzzle_->Puzzle, &SudokuCell::IsCorrect);
}

// Not the component's own routine, or leaving the panel would stop it and lose the win.
void SudokuPuzzleView::Celebrate()
{
    // While this routine runs, AcceptsEntries refuses moves, hints and undo.
    Ending_ = RunRoutine(EndPuzzle());
}

Routine SudokuPuzzleView::EndPuzzle()
{
    // Without a selected cell there is no ripple, but the event below is still sent.
    AnimatePuzzle(SelectedCell_.Get(), CellsWhere([](const SudokuCell&) { return true; }));
    co_await Seconds{CelebrationSeconds};
    Dispatch(PuzzleSolvedEvent(Puzzle_->IsDaily()));
}

} // namespace Brevanto::Sudoku::Legacy
