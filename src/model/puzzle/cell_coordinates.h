// The board's measures, and a place on it.

#pragma once

#include "engine/data/fields.h"

#include <array>
#include <cmath>
#include <cstdint>

namespace Brevanto::Sudoku {

constexpr int BoxSize = 3;
constexpr int GridSize = 9;
constexpr int CellCount = 81;

constexpr bool IsDigit(int value)
{
    return value >= 1 && value <= GridSize;
}

/// One byte for each cell, row by row.
using CellBytes = std::array<uint8_t, CellCount>;

struct CellCoordinates {
    int16_t x = 0; ///< The column.
    int16_t y = 0; ///< The row.

    constexpr CellCoordinates() = default;
    constexpr CellCoordinates(int column, int row) : x(static_cast<int16_t>(column)), y(static_cast<int16_t>(row)) {}

    /// Every list of 81 runs row by row.
    static constexpr CellCoordinates FromIndex(int index) { return {index % GridSize, index / GridSize}; }
    constexpr int Index() const { return y * GridSize + x; }

    constexpr bool IsOnBoard() const { return x >= 0 && x < GridSize && y >= 0 && y < GridSize; }
    float Distance(CellCoordinates other) const { return static_cast<float>(std::hypot(x - other.x, y - other.y)); }

    bool operator==(const CellCoordinates&) const = default;
    void Describe(Fields& fields) { fields("x", x)("y", y); }
};

} // namespace Brevanto::Sudoku
