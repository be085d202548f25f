// The board as it is drawn.

#include "app/driver/look.h"
#include "app/driver/window_space.h"
#include "game/board/board_manager.h"

namespace Brevanto::Sudoku::Driver {

Json LookAtBoard()
{
    const BoardManager* board = BoardManager::Existing();
    // Being switched on is not enough: a board behind an opaque page also answers null.
    if (!board || !board->IsShowing() || !CanBeSeen(board->Object()))
        return {};

    Json::List cells;
    for (const Ref<BoardCell>& cell : board->BoardCells()) {
        const std::vector<int> notes = cell->ShownNotes();
        // The cells carry no index, so their order, which is that of BoardCells, is what tells
        // them apart. Rects are in window coordinates, as tap and drag expect.
        cells.push_back(Json::Object({{"rect", ToWindow(cell->Place().ScreenRect())},
                                      {"digit", cell->ShownNumber()},
                                      {"notes", Json::List(notes.begin(), notes.end())},
                                      {"state", NameOf(cell->Look())}}));
    }
    return cells;
}

} // namespace Brevanto::Sudoku::Driver
