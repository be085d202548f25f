// What the board asks about a puzzle and how a cell should look, with no scene involved.

#pragma once

#include "model/puzzle/board_state.h"
#include "model/puzzle/sudoku_cell.h"

#include <array>
#include <cstdint>
#include <optional>

namespace Brevanto::Sudoku {

struct SettingsData;
struct SudokuPuzzle;

/// A cell's part in the selection. `Active` shares a unit with the selected cell, `Highlighted` its digit.
enum class CellState : int32_t { Unselected, Selected, Active, Highlighted, None };

/// Entry d - 1 is the number of cells that hold digit d.
using DigitCounts = std::array<int32_t, GridSize>;

namespace BoardRules {

/// None when the cell keeps the look that it has.
std::optional<BoardState> LookOf(const SudokuCell& cell, CellState state, bool isDuplicate,
                                 const SettingsData& settings);

/// A given takes no input, and neither does a digit that error verification has confirmed.
bool IsLocked(const SudokuCell& cell, const SettingsData& settings);

bool IsSolved(const SudokuPuzzle& puzzle);
bool IsFull(const SudokuPuzzle& puzzle);
/// No digit is wrong, and at most `emptyCells` are left.
bool IsNearlySolved(const SudokuPuzzle& puzzle, int emptyCells);
bool HasReachedMistakeLimit(const SudokuPuzzle& puzzle);
DigitCounts CountDigits(const SudokuPuzzle& puzzle);

} // namespace BoardRules

} // namespace Brevanto::Sudoku
