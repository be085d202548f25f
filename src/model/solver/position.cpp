/*
 * Keeps a partly filled grid together with the digits still open to each cell, and finds or plays
 * moves on it. The givens go through the same `Place` as later moves, so grid, candidates and the
 * count of empty cells stay in step. The two sweeps play what is forced and report progress or a
 * dead end, while `FindLeastFree` and `Sofa` change nothing and show where a guess has the fewest
 * alternatives.
 */
#include "model/solver/position.h"

#include <algorithm>
#include <bit>
#include <stdexcept>

namespace SudokuGenerator {
namespace {

int LowestDigit(DigitSet set)
{
    return std::countr_zero(set) + 1;
}

bool HasSeveral(DigitSet set)
{
    return (set & (set - 1)) != 0;
}

/// The digit as a set, and the empty set for an empty cell's 0.
DigitSet SetOf(int value)
{
    // Shifting up and then back avoids a shift by -1: 0 gives 1 >> 1 = 0, and 3 gives 8 >> 1 = 4.
    return static_cast<DigitSet>((1u << value) >> 1);
}

} // namespace

Position::Position(const Layout& layout, std::span<const int> grid)
    : Layout_(&layout), EmptyCells_(layout.NumElements())
{
    const auto isValue = [&](int value) { return value >= 0 && value <= layout.Size(); };
    if (std::ssize(grid) != layout.NumElements() || !std::ranges::all_of(grid, isValue))
        throw std::invalid_argument("the grid does not fit the solver");

    std::fill_n(Freedom_.begin(), grid.size(), AllValues(layout.Size()));
    for (int cell = 0; cell < layout.NumElements(); ++cell) {
        if (grid[cell] != 0) {
            // Must come before `Place`, which clears the cell's own candidates. A digit already
            // gone was taken by a peer placed earlier.
            Sane_ &= (Freedom_[cell] & Singleton(grid[cell])) != 0;
            Place(cell, grid[cell]);
        }
    }
}

void Position::CopyTo(std::span<int> grid) const
{
    // A shorter span gets only what fits, and the empty one that `solve` has by default gets
    // nothing.
    std::copy_n(Grid_.begin(), std::min<size_t>(grid.size(), Layout_->NumElements()), grid.begin());
}

void Position::Place(int cell, int digit)
{
    const auto others = static_cast<DigitSet>(~Singleton(digit));
    for (const uint8_t peer : Layout_->Peers(cell))
        Freedom_[peer] &= others;
    // A filled cell keeps no candidates, so the searches for a digit's places pass over it without
    // looking at the grid.
    Freedom_[cell] = 0;
    Grid_[cell] = static_cast<uint8_t>(digit);
    --EmptyCells_;
}

bool Position::Eliminate(int cell, DigitSet digits)
{
    const DigitSet held = Freedom_[cell] & digits;
    Freedom_[cell] ^= held;
    return held != 0;
}

int Position::FindLeastFree() const
{
    int best = -1;
    int fewest = Layout::LargestSize + 1;
    for (int cell = 0; cell < Layout_->NumElements(); ++cell) {
        // A filled cell counts as `fewest` and so can never win. The starting 16 is above the 15
        // candidates a cell can have at most.
        const int count = Grid_[cell] == 0 ? CountBits(Freedom_[cell]) : fewest;
        if (count < fewest) {
            fewest = count;
            best = cell;
        }
    }
    return best;
}

Position::DigitPlaces Position::Sofa() const
{
    DigitPlaces best;
    for (const Layout::Cells& unit : Layout_->Units())
        SofaSet(unit, best);
    return best;
}

void Position::SofaSet(const Layout::Cells& unit, DigitPlaces& best) const
{
    DigitSet missing = AllValues(Layout_->Size());
    for (const uint8_t cell : unit)
        missing &= ~SetOf(Grid_[cell]);

    for (; missing != 0; missing &= missing - 1) {
        DigitPlaces places{LowestDigit(missing), 0};
        for (const uint8_t cell : unit) {
            if (Freedom_[cell] & Singleton(places.Digit))
                places.Cells[places.Count++] = cell;
        }
        // A count of -1 means that nothing has been found yet. A missing digit without a place
        // counts 0, which nothing later can beat.
        if (best.Count < 0 || places.Count < best.Count)
            best = places;
    }
}

Position::Sweep Position::PlaceOnlyCandidates()
{
    const int emptyBefore = EmptyCells_;
    const int cells = Layout_->NumElements();
    for (int cell = 0; cell < cells; ++cell) {
        // One test for both conditions, since the processor can foresee neither alone.
        if (int{HasSeveral(Freedom_[cell])} | int{Grid_[cell] != 0})
            continue;
        if (Freedom_[cell] == 0)
            return Sweep::DeadEnd;
        // Takes effect at once, so cells further on in this pass may become forced too; those
        // already passed wait for the next sweep.
        Place(cell, LowestDigit(Freedom_[cell]));
    }
    return EmptyCells_ < emptyBefore ? Sweep::Placed : Sweep::Nothing;
}

Position::Sweep Position::PlaceOnlyPlaces()
{
    const int emptyBefore = EmptyCells_;
    for (const Layout::Cells& unit : Layout_->Units()) {
        DigitSet written = 0;
        DigitSet once = 0;
        DigitSet twice = 0;
        for (const uint8_t cell : unit) {
            written |= SetOf(Grid_[cell]);
            // Must come before `once` takes in this cell, or each candidate would count as seen
            // twice. Cells with {1, 2} and {2, 3} give `twice` = {2}, which leaves 1 and 3 with a
            // single place.
            twice |= once & Freedom_[cell];
            once |= Freedom_[cell];
        }
        // A digit that is neither written nor possible anywhere in the unit can no longer be
        // placed.
        if ((written | once) != AllValues(Layout_->Size()))
            return Sweep::DeadEnd;

        const DigitSet cornered = once & ~twice;
        if (cornered == 0)
            continue;
        for (const uint8_t cell : unit) {
            const DigitSet digits = Freedom_[cell] & cornered;
            // Two digits whose only place is this same cell cannot both go there.
            if (HasSeveral(digits))
                return Sweep::DeadEnd;
            if (digits != 0)
                Place(cell, LowestDigit(digits));
        }
    }
    return EmptyCells_ < emptyBefore ? Sweep::Placed : Sweep::Nothing;
}

} // namespace SudokuGenerator
