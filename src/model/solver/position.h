// A grid on its way to a solution, with the digits that are still possible in each cell.

#pragma once

#include "model/solver/layout.h"

#include <array>
#include <span>

namespace SudokuGenerator {

/// Cheap to copy: a search copies it at each branch and never undoes a move.
class Position {
public:
    /// `grid` holds 0 for an empty cell. Throws `std::invalid_argument` when it does not fit `layout`.
    Position(const Layout& layout, std::span<const int> grid);

    /// False when two peers of the starting grid hold one digit.
    bool IsSane() const { return Sane_; }
    int EmptyCells() const { return EmptyCells_; }

    /// None for a filled cell.
    DigitSet Candidates(int cell) const { return Freedom_[cell]; }
    void CopyTo(std::span<int> grid) const;

    /// Writes a digit into an empty cell and takes it from the candidates of its peers.
    void Place(int cell, int digit);
    /// Answers whether the cell had any of them.
    bool Eliminate(int cell, DigitSet digits);

    /// The first of the empty cells with the fewest candidates; -1 when none is empty.
    int FindLeastFree() const;

    /// Where a digit can go in one unit.
    struct DigitPlaces {
        int Digit = -1;
        int Count = -1;
        std::array<uint8_t, Layout::LargestSize> Cells{};
    };

    /// The missing digit with the fewest places in any unit. The earlier unit and then the lower digit win a tie.
    DigitPlaces Sofa() const;

    /// What one pass over the board came to.
    enum class Sweep { Nothing, Placed, DeadEnd };

    /// Fills each cell that has only one candidate.
    Sweep PlaceOnlyCandidates();
    /// Writes each digit that has only one place in a unit.
    Sweep PlaceOnlyPlaces();

private:
    void SofaSet(const Layout::Cells& unit, DigitPlaces& best) const;

    static constexpr int MostCells = Layout::LargestSize * Layout::LargestSize;

    const Layout* Layout_;
    int EmptyCells_;
    bool Sane_ = true;
    std::array<uint8_t, MostCells> Grid_{};
    std::array<DigitSet, MostCells> Freedom_{};
};

} // namespace SudokuGenerator
