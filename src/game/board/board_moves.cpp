// The rules of a move: digits, notes, erasing and undo.

#include "engine/routines/scheduler.h"
#include "game/board/board_manager.h"
#include "model/events/game_events.h"
#include "model/puzzle/sudoku_puzzle.h"
#include "model/settings/settings_data.h"

namespace Brevanto::Sudoku {
namespace {

// Turns a key into a change of the selected cell and keeps the keypad's counts, the duplicate
// marks and the undo history in step with it. `PressKey` checks that input is allowed, and
// `ApplyKey` then picks a note, a digit or a mere lookup of a given. Digits are written through
// `ChangeDigit`, for undo as well, and each change is reported as plus or minus one per digit,
// with 0 left out because it means an empty cell.
void ReportCount(int digit, int change)
{
    if (digit > 0)
        SKDispatcher::Instance().Dispatch(BoardCellUpdateEvent(digit, change, false));
}

} // namespace

void BoardManager::PressKey(int value, bool checkCompleted)
{
    if (TakesInput())
        ApplyKey(value, checkCompleted);
}

// The board's own moves come straight here: those of auto-complete, and the erase of a second life.
void BoardManager::ApplyKey(int value, bool checkCompleted)
{
    if (NoteMode_)
        PressKey_Note(value);
    else if (SelectedCell_ && !BoardRules::IsLocked(*SelectedCell_->Cell(), Settings()))
        PressKey_Normal(value, checkCompleted, false);
    else
        PressKey_Static(value);
}

void BoardManager::PressKey_Note(int value)
{
    if (!SelectedCell_ || SelectedCell_->Cell()->IsStatic)
        return;
    BoardCell& cell = *SelectedCell_;
    // Notes take the place of a digit, so an unlocked one is erased first. That erase bypasses
    // undo, and the step gets just the one entry made below.
    if (cell.Value() > 0 && !BoardRules::IsLocked(*cell.Cell(), Settings()))
        PressKey_Normal(0, false, true);
    QuickMarkValue_ = value;
    Changed_ = true;
    // The state is recorded before the note changes, so that undo has the earlier notes to return
    // to.
    Puzzle_->RegisterState(*cell.Cell());
    cell.Refresh(value, true);
    SelectCells(&cell);
}

// A key with nowhere to write shows where its digit is.
void BoardManager::PressKey_Static(int value)
{
    if (value > 0)
        QuickMarkValue_ = value;
    const Cells givens =
        CellsWhere([value](const BoardCell& cell) { return cell.Cell()->IsStatic && cell.Value() == value; });
    if (givens.empty())
        return;
    SelectedCell_ = givens.front();
    SelectCells(givens.front());
}

void BoardManager::PressKey_Normal(int value, bool checkCompleted, bool bypassUndo)
{
    BoardCell& cell = *SelectedCell_;
    // Recorded before the digit changes. The entry is kept at hand because the notes that this
    // move clears are added to it further down.
    PuzzleCellState* undoEntry = bypassUndo ? nullptr : &Puzzle_->RegisterState(*cell.Cell());
    const int previous = cell.Value();
    if (value == 0 && previous == 0)
        return;
    // Pressing the digit that the cell already holds erases it: 5 on a 5 leaves the cell empty.
    if (value == previous)
        value = 0;
    else if (value > 0)
        QuickMarkValue_ = value;

    ChangeDigit(cell, [&] { cell.Refresh(value, false); });
    ReportDigitChange(previous, value);
    cell.PlayPressAnimation(true, true);
    if (value > 0 && Settings().AutomaticNotesToggle) {
        std::vector<CellCoordinates> removed = AutoNoteRemoval(value);
        if (undoEntry) {
            undoEntry->NotesCleared = std::move(removed);
            undoEntry->NoteCleared = static_cast<int16_t>(value);
        }
    }

    if (GameState_ == GameState::OnBoarding)
        OnOnBoardingCellCorrect(cell);
    else if (value > 0 && !cell.Cell()->IsCorrect() && !bypassUndo && CountMistake())
        return;
    if (checkCompleted)
        CheckOutcome();
}

// Keeps the duplicate marks and the highlights in step with whatever `write` does to the cell's digit.
void BoardManager::ChangeDigit(BoardCell& cell, const Callback& write)
{
    // The old peers must be found before the write, since the search goes by the cell's present
    // digit. If one of three 5s in a row becomes a 7, the other two still clash and keep their
    // marks; with only two, the one left loses its mark.
    const Cells oldPeers = GetDuplicates(cell);
    write();
    Changed_ = true;
    for (BoardCell* peer : oldPeers) {
        if (GetDuplicates(*peer).empty())
            peer->SetDuplicate(false);
    }
    const Cells newPeers = GetDuplicates(cell);
    cell.SetDuplicate(!newPeers.empty());
    for (BoardCell* peer : newPeers)
        peer->SetDuplicate(true);
    SelectCells(&cell);
}

void BoardManager::ReportDigitChange(int previous, int value)
{
    constexpr float RemovalDelay = 0.1f;
    ReportCount(value, +1);
    // When a 5 becomes a 7, the 7 gains one at once and the 5 loses one 0.1 seconds later.
    if (previous > 0)
        CallDelayed(*this, RemovalDelay, [previous] { ReportCount(previous, -1); });
}

void BoardManager::Undo()
{
    if (!TakesInput())
        return;
    const std::optional<PuzzleCellState> entry = Puzzle_->Undo();
    if (!entry)
        return;
    SelectedCell_ = CellAt(entry->Position);
    if (!SelectedCell_ || BoardRules::IsLocked(*SelectedCell_->Cell(), Settings()))
        return;

    BoardCell& cell = *SelectedCell_;
    // The outgoing digit has to be reported before the cell is restored, as its value is gone
    // afterwards.
    ReportCount(cell.Value(), -1);
    ChangeDigit(cell, [&] { cell.ApplyState(*entry); });
    ReportCount(cell.Value(), +1);
    for (const CellCoordinates place : entry->NotesCleared) {
        if (BoardCell* peer = CellAt(place); peer && !peer->HasNote(entry->NoteCleared))
            peer->DisplayNoteNumbers(entry->NoteCleared, true);
    }
}

BoardManager::Cells BoardManager::GetDuplicates(const BoardCell& cell) const
{
    // Without this, empty cells in the same unit would count as duplicates of each other.
    if (cell.Value() <= 0)
        return {};
    return CellsWhere([&](const BoardCell& other) {
        return &other != &cell && other.Value() == cell.Value() && cell.SharesUnit(other);
    });
}

std::vector<CellCoordinates> BoardManager::AutoNoteRemoval(int note)
{
    std::vector<CellCoordinates> removed;
    if (!SelectedCell_ || SelectedCell_->Cell()->IsStatic)
        return removed;
    for (BoardCell* peer : UnitOf(*SelectedCell_, &BoardCell::SharesUnit)) {
        if (peer->HasNote(note)) {
            peer->DisplayNoteNumbers(note, false);
            removed.push_back(peer->Cell()->Coordinates);
        }
    }
    return removed;
}

DigitCounts BoardManager::GetNumbersFill() const
{
    // A puzzle may stay in the playing state after the board is left, so `InPuzzle_` is checked
    // too.
    return InPuzzle_ && IsPlaying() ? BoardRules::CountDigits(*Puzzle_) : DigitCounts{};
}

} // namespace Brevanto::Sudoku
