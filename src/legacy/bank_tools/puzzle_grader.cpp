/*
 * Grades a puzzle by solving it on candidate sets and recording which techniques the solve needed.
 * GradePuzzle calls Advance until the board is full or nothing helps. Advance starts at the
 * simplest technique on each call and returns after the first that changes the position, so a hard
 * technique counts only where the easier ones are stuck. The strike functions only remove
 * candidates from the shared Position; digits are placed by its two sweeps.
 */
#include "legacy/bank_tools/puzzle_grader.h"

#include "model/solver/position.h"

#include <algorithm>

namespace Brevanto::Sudoku {
namespace {

using SudokuGenerator::CountBits;
using SudokuGenerator::DigitSet;
using SudokuGenerator::Layout;
using SudokuGenerator::Position;
using Cells = Layout::Cells;

/// Some cells of a unit: bit k stands for its k-th cell.
using Members = unsigned;

// Bits beyond the end of the unit are ignored, so callers may pass a plain complement such as
// ~pair.
DigitSet CandidatesIn(const Position& position, const Cells& unit, Members members)
{
    DigitSet digits = 0;
    for (size_t k = 0; k < unit.size(); ++k) {
        if (members >> k & 1)
            digits |= position.Candidates(unit[k]);
    }
    return digits;
}

bool EliminateIn(Position& position, const Cells& unit, Members members, DigitSet digits)
{
    bool struck = false;
    for (size_t k = 0; k < unit.size(); ++k) {
        if (members >> k & 1)
            struck |= position.Eliminate(unit[k], digits);
    }
    return struck;
}

// The bits number the cells of `unit`, not of `other`, so swapping the arguments gives a different
// mask. The binary search needs `other` in ascending order.
Members SharedWith(const Cells& unit, const Cells& other)
{
    Members shared = 0;
    for (size_t k = 0; k < unit.size(); ++k) {
        if (std::ranges::binary_search(other, unit[k]))
            shared |= 1u << k;
    }
    return shared;
}

bool StrikeLockedCandidates(const Layout& layout, Position& position)
{
    const auto strike = [&](const Cells& unit, const Cells& other) {
        const Members shared = SharedWith(unit, other);
        // Digits that `unit` can hold only where it crosses `other`. If 5 fits a box only in its
        // top row, that row's 5 must be there, so 5 is struck from the row's other cells.
        const DigitSet locked = CandidatesIn(position, unit, shared) & ~CandidatesIn(position, unit, ~shared);
        return locked != 0 && EliminateIn(position, other, ~SharedWith(other, unit), locked);
    };

    bool struck = false;
    for (int index = 0; index < layout.Size(); ++index) {
        const Cells& box = layout.Box(index);
        for (int x = 0; x < layout.OrderX(); ++x) {
            // Cells are numbered row by row. On a 9x9 board, a box that starts at cell 30 has its
            // first column at 30 % 9 = 3 and its first row at 30 / 9 = 3.
            const Cells& column = layout.Column(box.front() % layout.Size() + x);
            struck |= strike(box, column);
            struck |= strike(column, box);
        }
        for (int y = 0; y < layout.OrderY(); ++y) {
            const Cells& row = layout.Row(box.front() / layout.Size() + y);
            struck |= strike(box, row);
            struck |= strike(row, box);
        }
    }
    return struck;
}

/// Tries `strike` on every two empty cells of every unit, and answers whether it got anywhere.
bool ForEachPair(const Layout& layout, const Position& position, const auto& strike)
{
    bool struck = false;
    for (const Cells& unit : layout.Units()) {
        for (size_t second = 1; second < unit.size(); ++second) {
            for (size_t first = 0; first < second; ++first) {
                // Without this test, a filled cell beside one with candidates 3 and 7 would pass
                // for an open pair, and 3 and 7 would be struck from the rest of the unit.
                if (position.Candidates(unit[first]) && position.Candidates(unit[second]))
                    struck |= strike(unit, 1u << first | 1u << second);
            }
        }
    }
    return struck;
}

bool StrikeOpenPairs(const Layout& layout, Position& position)
{
    return ForEachPair(layout, position, [&](const Cells& unit, Members pair) {
        const DigitSet digits = CandidatesIn(position, unit, pair);
        // Two cells with only two digits between them use up both, so no other cell of the unit
        // can take either.
        return CountBits(digits) == 2 && EliminateIn(position, unit, ~pair, digits);
    });
}

bool StrikeHiddenPairs(const Layout& layout, Position& position)
{
    return ForEachPair(layout, position, [&](const Cells& unit, Members pair) {
        // Digits that no other cell of the unit can hold. For cells with 1 4 6 and 4 6 9, where 4
        // and 6 fit nowhere else, the 1 and the 9 are struck.
        const DigitSet digits = CandidatesIn(position, unit, pair) & ~CandidatesIn(position, unit, ~pair);
        return CountBits(digits) == 2 && EliminateIn(position, unit, pair, ~digits);
    });
}

/// Makes some progress by the simplest technique that can. A dead end counts as `Beyond`.
Technique Advance(const Layout& layout, Position& position)
{
    using enum Position::Sweep;
    if (const auto sweep = position.PlaceOnlyCandidates(); sweep != Nothing)
        return sweep == Placed ? Technique::OnlyCandidate : Technique::Beyond;
    if (const auto sweep = position.PlaceOnlyPlaces(); sweep != Nothing)
        return sweep == Placed ? Technique::OnlyPlace : Technique::Beyond;
    if (StrikeLockedCandidates(layout, position) || StrikeOpenPairs(layout, position))
        return Technique::PairOrLocked;
    return StrikeHiddenPairs(layout, position) ? Technique::HiddenPair : Technique::Beyond;
}

} // namespace

int Grade::EstimatedMedianSeconds() const
{
    // Each cell takes longer to find while the board is emptier, hence the square.
    const int filling = 60 + EmptyCells * EmptyCells / 6;
    // The division drops the remainder: 50 empty cells give 60 + 2500 / 6 = 476 seconds, and 4
    // searches with 1 elimination raise that to 856.
    return filling + 50 * Searches + 180 * Eliminations + 18 * CellsLeft;
}

Grade GradePuzzle(const Layout& layout, std::span<const int> givens)
{
    Position position(layout, givens);
    Grade grade{.EmptyCells = position.EmptyCells()};
    // Set before the loop, so that no technique runs on a bad position and all its empty cells
    // count as left.
    if (!position.IsSane())
        grade.Hardest = Technique::Beyond;
    while (position.EmptyCells() > 0 && grade.Hardest != Technique::Beyond) {
        const Technique used = Advance(layout, position);
        grade.Hardest = std::max(grade.Hardest, used);
        // Counts calls of Advance, not digits or candidates: a pass that strikes ten candidates
        // adds one. Steps by OnlyCandidate add to neither counter.
        grade.Searches += used == Technique::OnlyPlace;
        grade.Eliminations += used == Technique::PairOrLocked || used == Technique::HiddenPair;
    }
    grade.CellsLeft = position.EmptyCells();
    return grade;
}

} // namespace Brevanto::Sudoku
