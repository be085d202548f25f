// The depth-first search for up to two solutions.
//
// At each step it takes whichever offers fewer alternatives: the cell with the fewest candidates, or the digit with
// the fewest places in a unit. A step with one alternative adds nothing to the score, and such steps lead to the same
// position, or all to a dead end, in whatever order they are taken. So they are played in bulk, and the costly choice
// is made only where the search really has to guess.

#include "model/solver/generator.h"
#include "model/solver/position.h"

namespace SudokuGenerator {
namespace {

struct SolveData {
    int Count = 0;
    int BranchScore = 0; ///< Of the first solution.
    std::span<int> Solution;
};

/// False at a dead end.
bool PlayForcedMoves(Position& position)
{
    using enum Position::Sweep;
    while (position.EmptyCells() > 0) {
        Position::Sweep sweep = position.PlaceOnlyCandidates();
        if (sweep == Nothing)
            sweep = position.PlaceOnlyPlaces();
        if (sweep != Placed)
            return sweep == Nothing;
    }
    return true;
}

void SolveRecurse(SolveData& data, Position& position, int diff);

void Guess(SolveData& data, const Position& position, int cell, int digit, int diff, int alternatives)
{
    if (data.Count > 1)
        return;
    Position next = position;
    next.Place(cell, digit);
    SolveRecurse(data, next, diff + (alternatives - 1) * (alternatives - 1));
}

void SolveRecurse(SolveData& data, Position& position, int diff)
{
    if (!PlayForcedMoves(position))
        return;
    if (position.EmptyCells() == 0) {
        if (data.Count++ == 0) {
            data.BranchScore = diff;
            position.CopyTo(data.Solution);
        }
        return;
    }

    const int cell = position.FindLeastFree();
    const DigitSet candidates = position.Candidates(cell);
    const int alternatives = CountBits(candidates);
    // With no forced move left, no digit has fewer than two places.
    if (alternatives > 2) {
        const Position::DigitPlaces places = position.Sofa();
        if (places.Count < alternatives) {
            for (int place = 0; place < places.Count; ++place)
                Guess(data, position, places.Cells[place], places.Digit, diff, places.Count);
            return;
        }
    }
    for (int digit = 1; Singleton(digit) <= candidates; ++digit) {
        if (candidates & Singleton(digit))
            Guess(data, position, cell, digit, diff, alternatives);
    }
}

int PowerOfTenAbove(int number)
{
    int power = 1;
    while (power <= number)
        power *= 10;
    return power;
}

} // namespace

int Generator::solve(std::span<const int> puzzle, int& diff, std::span<int> solution) const
{
    Position position(Layout_, puzzle);
    if (!position.IsSane())
        return NoSolution;

    const int emptyCells = position.EmptyCells();
    SolveData data{.Solution = solution};
    SolveRecurse(data, position, 0);
    if (diff != 0)
        diff = emptyCells + PowerOfTenAbove(Layout_.NumElements()) * data.BranchScore;
    return data.Count - 1;
}

int Generator::solve(std::span<const int> puzzle) const
{
    int noScore = 0;
    return solve(puzzle, noScore);
}

} // namespace SudokuGenerator
