// Nine by nine of anything.

#pragma once

#include "model/puzzle/cell_coordinates.h"

#include <array>

namespace Brevanto::Sudoku {

/// Indexed `grid(column, row)` or `grid[coordinates]`; as an array it runs row by row.
template <typename T>
struct Grid : std::array<T, CellCount> {
    using std::array<T, CellCount>::operator[];

    T& operator[](CellCoordinates place) { return (*this)[place.Index()]; }
    const T& operator[](CellCoordinates place) const { return (*this)[place.Index()]; }
    T& operator()(int x, int y) { return (*this)[CellCoordinates(x, y)]; }
    const T& operator()(int x, int y) const { return (*this)[CellCoordinates(x, y)]; }
};

} // namespace Brevanto::Sudoku
