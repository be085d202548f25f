// One cell of a game.

#pragma once

#include "model/puzzle/cell_coordinates.h"

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace Brevanto::Sudoku {

struct SudokuCell {
    int16_t Value = 0; ///< 0 when empty.
    int16_t Solution = 0;
    bool IsStatic = false; ///< A given.
    CellCoordinates Coordinates;
    std::array<bool, GridSize> NoteList{}; ///< Entry d - 1 is the pencil mark for digit d.

    SudokuCell() = default;
    /// A cell of a new game whose solution is `value`.
    SudokuCell(CellCoordinates coordinates, int16_t value, bool isStatic);
    /// A cell of a saved game. A mark is set where `noteList` holds 1.
    SudokuCell(CellCoordinates coordinates, int16_t value, int16_t solution, bool isStatic,
               std::span<const uint8_t> noteList);

    void Initialize(int16_t value, bool isStatic);

    bool IsCorrect() const { return Value == Solution; }
    bool IsEmpty() const { return Value == 0 && !IsStatic; }

    /// These two leave a given alone.
    void SetValue(int16_t value);
    void SetSolution(int16_t solution);

    /// Makes the cell a given, or with 0 an open cell.
    void Edit(int16_t value);

    /// The marks as they are saved: nine bytes, 1 for a set mark.
    std::vector<uint8_t> NoteBytes() const;
};

} // namespace Brevanto::Sudoku
