// Save files with years of play in them, written to the current device.

#pragma once

#include "model/puzzle/sudoku_puzzle.h"

namespace Brevanto::Sudoku {

/// Enters the whole solution, with an undo step for each cell.
void FillBoard(SudokuPuzzle& game);

/// One won game for each of the `count` days before today.
void RecordDailyGames(int count);
void RecordRandomGames(int count);

} // namespace Brevanto::Sudoku
