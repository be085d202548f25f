// Which cell is selected, and how that colours the others.

#include "game/board/board_manager.h"
#include "model/events/game_events.h"
#include "theming/theme_manager.h"

namespace Brevanto::Sudoku {

void BoardManager::OnCellClicked(BoardCell& cell)
{
    if (!TakesInput())
        return;
    SelectedCell_ = cell;
    cell.PlayPressAnimation(false, true);
    // Before the key, since one that changes nothing would leave the outline on a cell that is no longer selected.
    SelectCells(&cell);
    // With a quick mark chosen, the tap also enters that digit in the cell just selected.
    // Otherwise it clears the markers.
    if (QuickMarkMode && QuickMarkValue_ != NoQuickMark)
        PressKey(QuickMarkValue_, true);
    else
        DeselectAllMarkers();
}

// Only recolours the board and leaves SelectedCell_ alone, so callers set that themselves. Null
// unselects every cell.
void BoardManager::SelectCells(const BoardCell* cell)
{
    const int digit = cell ? cell->Value() : 0;
    for (const auto& other : BoardCells_) {
        // The first match wins. If the selected cell holds 7, another 7 in its row becomes Active,
        // and only a 7 outside its units is highlighted as a twin. An empty selection gives digit
        // 0, which matches nothing.
        if (other.Get() == cell)
            other->SetSelected();
        else if (cell && cell->SharesUnit(*other))
            other->SetActive();
        else if (digit > 0 && other->Value() == digit)
            other->HighlightValue();
        else
            other->Unselect();
        other->RefreshNotesColors(digit);
        // Comes after the state change above, which decides the colour to show.
        other->RefreshColors();
    }
}

void BoardManager::SelectFirstEmptyCell()
{
    const Cells empty = CellsWhere([](const BoardCell& cell) { return cell.Cell()->IsEmpty(); });
    if (!empty.empty())
        SelectCells(empty.front());
}

void BoardManager::DeselectAllMarkers()
{
    // The quick mark is cleared before the event goes out, so handlers already find none chosen.
    ResetQuickMarkValue();
    SKDispatcher::Instance().Dispatch(BoardCellDeselectAllEvent{});
}

void BoardManager::OnThemeUpdate()
{
    for (const auto& root : ThemeUpdaters_) {
        // Inactive roots are passed over and keep their old theme until a later update finds them
        // active.
        if (root && root->Object().IsActiveInHierarchy())
            ThemeManager::Instance().ApplyThemeToThemeUpdater(root.Get());
    }
}

void BoardManager::RefreshAllCells()
{
    for (const auto& cell : BoardCells_)
        cell->RefreshColors();
}

void BoardManager::ResetCells()
{
    for (const auto& cell : BoardCells_)
        cell->ResetState();
}

} // namespace Brevanto::Sudoku
