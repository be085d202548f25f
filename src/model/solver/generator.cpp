// Filling grids, carving puzzles and checking grids. The search is in generator_search.cpp.

#include "model/solver/generator.h"

#include "model/solver/position.h"

#include <algorithm>
#include <bit>

namespace SudokuGenerator {

// The random number is drawn before the test for an empty set, so each call uses up exactly one
// draw whatever the set holds.
int Generator::PickValue(DigitSet set)
{
    const int draw = Random_.Next();
    if (set == 0)
        return 0;
    // Each round drops the lowest digit, which leaves the wanted one lowest. With {2, 5, 7} and a
    // draw of 4, 4 % 3 = 1 digit is dropped and 5 is returned.
    for (int skip = draw % CountBits(set); skip > 0; --skip)
        set &= set - 1;
    return std::countr_zero(set) + 1;
}

// The set must not be empty: the 0 that `PickValue` then gives would make `Singleton` shift by -1.
int Generator::TakeValue(DigitSet& set)
{
    const int digit = PickValue(set);
    set &= ~Singleton(digit);
    return digit;
}

void Generator::GenerateSolution(Sudoku& sudoku)
{
    sudoku.Grid.assign(Layout_.NumElements(), 0);
    // The corner comes before the column, which reads its top cells from it, and the search comes
    // last because it takes both as givens.
    GenTopLeftCorner(sudoku);
    GenerateLeftCollumn(sudoku);
    GenerateRemainingCells(sudoku, Position(Layout_, sudoku.Grid));
}

void Generator::GenTopLeftCorner(Sudoku& sudoku)
{
    // The corner box has as many cells as there are digits, so the set runs out just as the last
    // cell is filled.
    DigitSet remaining = AllValues(Layout_.Size());
    for (int x = 0; x < Layout_.OrderX(); ++x) {
        for (int y = 0; y < Layout_.OrderY(); ++y)
            sudoku.Grid[GetIndex(x, y, Layout_.Size())] = TakeValue(remaining);
    }
}

// Strikes out the digits the corner box has put in this column and deals the rest downwards. With
// 4, 9, 1 on top in a 9 by 9 grid, the six cells below share 2, 3, 5, 6, 7 and 8.
void Generator::GenerateLeftCollumn(Sudoku& sudoku)
{
    DigitSet remaining = AllValues(Layout_.Size());
    for (int y = 0; y < Layout_.Size(); ++y) {
        int& cell = sudoku.Grid[GetIndex(0, y, Layout_.Size())];
        if (y < Layout_.OrderY())
            remaining &= ~Singleton(cell);
        else
            cell = TakeValue(remaining);
    }
}

// Each try works on its own copy, so going back needs no undoing, and `sudoku.Grid` is written
// only once the board is full.
bool Generator::GenerateRemainingCells(Sudoku& sudoku, const Position& position)
{
    // An empty cell without candidates is chosen before the others; the loop below then does not
    // run and the caller tries its next digit.
    const int cell = position.FindLeastFree();
    if (cell < 0) {
        position.CopyTo(sudoku.Grid);
        return true;
    }
    for (DigitSet remaining = position.Candidates(cell); remaining != 0;) {
        Position next = position;
        next.Place(cell, TakeValue(remaining));
        if (GenerateRemainingCells(sudoku, next))
            return true;
    }
    return false;
}

int Generator::harden_puzzle(Sudoku& sudoku, int max_iter, int max_score, int target_score)
{
    const int cells = Layout_.NumElements();
    sudoku.Puzzle = sudoku.Grid;
    int best = 0;
    for (int round = 0; round < max_iter; ++round) {
        // Rejected changes stay in the candidate and add up within a round; the next round starts
        // again from the best puzzle so far.
        std::vector<int> candidate = sudoku.Puzzle;
        for (int change = 0; change < 2 * Layout_.Size(); ++change) {
            const int chosen = Random_.Next() % cells;
            const bool restore = Random_.Next() % 2 == 1;
            // The partner lies point-symmetrically: of 81 cells, 0 goes with 80, and the middle
            // cell 40 with itself.
            for (const int cell : {chosen, cells - 1 - chosen})
                candidate.at(cell) = restore ? sudoku.Grid.at(cell) : 0;

            // Set anew each time, because `solve` writes a score only over a value that is not 0,
            // and a full grid scores 0.
            int score = 1;
            if (solve(candidate, score) != OneSolution || score <= best || (max_score >= 0 && score > max_score))
                continue;
            sudoku.Puzzle = candidate;
            best = score;
            if (target_score >= 0 && best >= target_score)
                return best;
        }
    }
    return best;
}

bool Generator::Validate(const Sudoku& sudoku) const
{
    const auto isDigit = [this](int value) { return value >= 1 && value <= Layout_.Size(); };
    // Size and digits are tested first, since `Position` throws on a grid that does not fit.
    return std::ssize(sudoku.Grid) == Layout_.NumElements() && std::ranges::all_of(sudoku.Grid, isDigit) &&
           Position(Layout_, sudoku.Grid).IsSane();
}

bool Generator::HasDuplicates(const Sudoku& sudoku, int cVal, int cX, int cY) const
{
    return std::ranges::any_of(Layout_.Peers(GetIndex(cX, cY, Layout_.Size())),
                               [&](int peer) { return sudoku.Grid.at(peer) == cVal; });
}

void Generator::GetSquareTop(int& x, int& y) const
{
    // Rounds down to a multiple of the box's side: with 3 by 3 boxes, (7, 5) becomes (6, 3).
    x -= x % Layout_.OrderX();
    y -= y % Layout_.OrderY();
}

std::string Generator::GetHash(std::span<const uint8_t> array)
{
    std::string text;
    for (const uint8_t byte : array)
        text += std::to_string(byte);
    return text;
}

} // namespace SudokuGenerator
