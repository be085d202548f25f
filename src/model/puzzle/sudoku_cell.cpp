/*
 * Sets up a cell for a new or a saved game and guards givens against ordinary changes. `Edit` is
 * the way around that guard.
 */
#include "model/puzzle/sudoku_cell.h"

namespace Brevanto::Sudoku {

SudokuCell::SudokuCell(CellCoordinates coordinates, int16_t value, bool isStatic) : Coordinates(coordinates)
{
    Initialize(value, isStatic);
}

SudokuCell::SudokuCell(CellCoordinates coordinates, int16_t value, int16_t solution, bool isStatic,
                       std::span<const uint8_t> noteList)
    : Value(value), Solution(solution), IsStatic(isStatic), Coordinates(coordinates)
{
    // Stops at the shorter list, so missing marks stay unset and extra bytes are ignored.
    for (size_t mark = 0; mark < NoteList.size() && mark < noteList.size(); ++mark)
        NoteList[mark] = noteList[mark] == 1;
}

void SudokuCell::Initialize(int16_t value, bool isStatic)
{
    // An open cell starts empty, while its digit is kept as the solution.
    Value = isStatic ? value : int16_t{0};
    Solution = value;
    IsStatic = isStatic;
    NoteList.fill(false);
}

void SudokuCell::SetValue(int16_t value)
{
    if (!IsStatic)
        Value = value;
}

void SudokuCell::SetSolution(int16_t solution)
{
    if (!IsStatic)
        Solution = solution;
}

void SudokuCell::Edit(int16_t value)
{
    // Unlike `SetValue`, this also changes a given, so 0 can reopen one. `Solution` stays as it
    // was.
    Value = value;
    IsStatic = value != 0;
}

std::vector<uint8_t> SudokuCell::NoteBytes() const
{
    return {NoteList.begin(), NoteList.end()};
}

} // namespace Brevanto::Sudoku
