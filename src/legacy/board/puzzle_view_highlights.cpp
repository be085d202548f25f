// What the older board points out: the selection's surroundings, duplicates, and completed rows, columns and boxes.

#include "legacy/board/sudoku_puzzle_view.h"

namespace Brevanto::Sudoku::Legacy {

namespace {

constexpr float RippleSecondsPerCell = 0.075f;

bool ShareBox(CellCoordinates a, CellCoordinates b)
{
    return SudokuPuzzleView::InSquare(SudokuPuzzle::GetSquareTop(a), b.x, b.y);
}

} // namespace

bool SudokuPuzzleView::InSquare(CellCoordinates square, int x, int y)
{
    // The far edges are excluded: a square at x 3, y 6 covers columns 3 to 5 and rows 6 to 8.
    return x >= square.x && x < square.x + BoxSize && y >= square.y && y < square.y + BoxSize;
}

// Skips empty references and keeps the order of the cell list. The result holds plain pointers, so
// it must not outlive the views.
SudokuPuzzleView::Cells SudokuPuzzleView::CellsWhere(const std::function<bool(const SudokuCell&)>& matches) const
{
    Cells cells;
    for (const Ref<SudokuCellView>& view : CellList_) {
        if (view && matches(view->Cell()))
            cells.push_back(view.Get());
    }
    return cells;
}

SudokuPuzzleView::Cells SudokuPuzzleView::Peers(const SudokuCellView& cellView) const
{
    const CellCoordinates own = cellView.Cell().Coordinates;
    Cells peers = CellsWhere([own](const SudokuCell& cell) {
        const CellCoordinates place = cell.Coordinates;
        // The cell itself is left out, or each filled cell would count as its own duplicate. On a
        // full board 20 peers remain: 8 in the column, 8 in the row and 4 more in the box.
        return place != own && (place.x == own.x || place.y == own.y || ShareBox(own, place));
    });
    // Puts the column first, then the row, then the rest of the box. For a cell at x 4, y 4, the
    // peer at (4, 0) gets the key (0, 0), the one at (0, 4) gets (1, 0) and the one at (3, 3) gets
    // (1, 1).
    std::ranges::stable_sort(peers, {}, [own](const SudokuCellView* peer) {
        const CellCoordinates place = peer->Cell().Coordinates;
        return std::pair(place.x != own.x, place.y != own.y && place.x != own.x);
    });
    return peers;
}

SudokuPuzzleView::Cells SudokuPuzzleView::GetDuplicates(const SudokuCellView& cellView) const
{
    const int value = cellView.Cell().Value;
    // Empty cells share the value 0 and would otherwise be duplicates of each other.
    Cells duplicates = value > 0 ? Peers(cellView) : Cells{};
    std::erase_if(duplicates, [value](const SudokuCellView* peer) { return peer->Cell().Value != value; });
    return duplicates;
}

void SudokuPuzzleView::FlagDuplicates(SudokuCellView& cellView)
{
    const Cells duplicates = GetDuplicates(cellView);
    // The cell's own flag is set or cleared here, but those of its peers are only set. A peer may
    // still clash with a third cell, so EditSelection decides when to clear it.
    cellView.SetDuplicate(!duplicates.empty());
    for (SudokuCellView* duplicate : duplicates)
        duplicate->SetDuplicate(true);
}

void SudokuPuzzleView::ValidateCell(SudokuCellView& cellView)
{
    const SudokuCell& cell = cellView.Cell();
    if (cell.Value < 0)
        cellView.SetDuplicate(true);
    else if (cell.Value > 0 && !cell.IsStatic)
        FlagDuplicates(cellView);
    cellView.RefreshColors();
}

bool SudokuPuzzleView::IsPuzzleValid() const
{
    // Reads the stored flags and compares no values, so the flags must be up to date first.
    return std::ranges::none_of(CellList_, [](const Ref<SudokuCellView>& view) { return view && view->IsDuplicate(); });
}

void SudokuPuzzleView::InvalidatePuzzle()
{
    if (!HasCells())
        return;
    for (const Ref<SudokuCellView>& view : CellList_)
        FlagDuplicates(*view);
}

bool SudokuPuzzleView::HasValueOnSquare(CellCoordinates coordinates, int digit) const
{
    return std::ranges::any_of(Puzzle_->Puzzle, [&](const SudokuCell& cell) {
        // The cell at `coordinates` does not count, so a caller learns whether the box holds the
        // digit elsewhere.
        return cell.Value == digit && cell.Coordinates != coordinates && ShareBox(coordinates, cell.Coordinates);
    });
}

void SudokuPuzzleView::SelectCells(SudokuCellView* cellView)
{
    for (const Ref<SudokuCellView>& view : CellList_)
        view->Unselect();

    if (cellView) {
        // The states go from general to specific, and the selected cell comes last because it also
        // matches its own value.
        const int value = cellView->Cell().Value;
        for (SudokuCellView* peer : Peers(*cellView))
            peer->SetActive();
        for (const Ref<SudokuCellView>& view : CellList_) {
            if (value > 0 && view->Cell().Value == value)
                view->HighlightValue();
            // A value of 0 matches no note, so selecting an empty cell gives the notes their plain
            // colour again.
            view->RefreshNotesColors(value);
        }
        cellView->SetSelected();
    }
    RefreshCellColors();
}

void SudokuPuzzleView::PerformPuzzleAnimations()
{
    const CellCoordinates own = SelectedCell_->Cell().Coordinates;
    Cells completed;
    for (const Cells& unit : {CellsWhere([own](const SudokuCell& cell) { return ShareBox(own, cell.Coordinates); }),
                              CellsWhere([own](const SudokuCell& cell) { return cell.Coordinates.y == own.y; }),
                              CellsWhere([own](const SudokuCell& cell) { return cell.Coordinates.x == own.x; })}) {
        // A unit must match the solution; being full is not enough. The caller must have a
        // selected cell.
        if (std::ranges::all_of(unit, [](const SudokuCellView* view) { return view->Cell().IsCorrect(); }))
            completed.insert(completed.end(), unit.begin(), unit.end());
    }
    AnimatePuzzle(SelectedCell_.Get(), completed);
}

void SudokuPuzzleView::AnimatePuzzle(SudokuCellView* center, const Cells& cells)
{
    if (!center || cells.empty())
        return;
    const Sequence ripple(*this);
    ripple.Insert(0, center->GetAnimation());
    for (SudokuCellView* view : cells) {
        // The flash spreads outwards: a cell at distance 4 starts 4 * 0.075 = 0.3 seconds after
        // the centre.
        const float distance = center->Cell().Coordinates.Distance(view->Cell().Coordinates);
        ripple.Insert(distance * RippleSecondsPerCell, view->GetAnimation());
    }
}

} // namespace Brevanto::Sudoku::Legacy
