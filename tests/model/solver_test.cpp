// The solver and the generator.

#include "model/solver/generator.h"

#include <gtest/gtest.h>

#include <random>

namespace SudokuGenerator {
namespace {

/// The search one step at a time, with no shortcuts: what the fast one has to agree with, score for score.
class PlainSearch {
public:
    // The whole search runs on construction. Search puts back every cell it fills, so the zeros
    // counted afterwards are the puzzle's own empty cells. They are added last because Search
    // assigns the score, and they count even when there is no solution.
    explicit PlainSearch(std::vector<int> puzzle) : Grid_(std::move(puzzle))
    {
        Search(0);
        Score += static_cast<int>(std::ranges::count(Grid_, 0));
    }

    // Stops at 2, which stands for more than one. The score keeps the guessing of the first
    // solution found.
    int Solutions = 0;
    int Score = 0;

private:
    using Moves = std::vector<std::pair<int, int>>;

    // Bit d is set while digit d can still go into the cell. Bit 0 starts as taken, so empty
    // peers, which hold 0, change nothing. A filled cell has no candidates; the bits above 9 mean
    // nothing and are not read.
    unsigned Candidates(int cell) const
    {
        unsigned taken = 1;
        for (const int peer : Layout_.Peers(cell))
            taken |= 1u << Grid_[peer];
        return Grid_[cell] == 0 ? ~taken : 0;
    }

    /// Cells come before units, and the first of equals wins.
    std::optional<Moves> FewestAlternatives() const
    {
        // The result has three forms: nothing when no cell is open, an empty list at a dead end,
        // and otherwise the moves to try.
        std::array<unsigned, 81> candidates{};
        std::optional<Moves> best;
        Moves moves;
        const auto offer = [&](int cell, int digit) {
            if (candidates[cell] >> digit & 1)
                moves.emplace_back(cell, digit);
        };
        // Compares the collected moves with the best so far and clears them in either case, so
        // that the next cell or digit starts afresh. The strict comparison is what lets the first
        // of equals win.
        const auto weigh = [&](bool open) {
            if (open && (!best || moves.size() < best->size()))
                best = moves;
            moves.clear();
        };

        for (int cell = 0; cell < 81; ++cell) {
            candidates[cell] = Candidates(cell);
            for (int digit = 1; digit <= 9; ++digit)
                offer(cell, digit);
            weigh(Grid_[cell] == 0);
        }
        // The units are weighed only when every open cell has at least two candidates. A cell with
        // one or none settles the choice even if some unit would do as well.
        if (!best || best->size() < 2)
            return best;
        for (const Layout::Cells& unit : Layout_.Units()) {
            for (int digit = 1; digit <= 9; ++digit) {
                for (const int cell : unit)
                    offer(cell, digit);
                // A digit already in the unit is no choice. One that is missing but has no place
                // left offers no moves, which makes a dead end.
                weigh(std::ranges::none_of(unit, [&](int cell) { return Grid_[cell] == digit; }));
            }
        }
        return best;
    }

    void Search(int guessing)
    {
        const std::optional<Moves> moves = FewestAlternatives();
        if (!moves) {
            // A full grid is a solution, but only the first one sets the score.
            if (Solutions++ == 0)
                Score = 100 * guessing;
            return;
        }
        // Each branch costs the square of its extra alternatives: a forced move adds 0, and a
        // choice of three adds 4, or 400 to the score. With no moves the value is -1, but the loop
        // does not run.
        const int spare = static_cast<int>(moves->size()) - 1;
        for (const auto& [cell, digit] : *moves) {
            Grid_[cell] = digit;
            if (Solutions < 2)
                Search(guessing + spare * spare);
            // Runs even after the second solution has stopped the search, so the grid ends as it
            // began.
            Grid_[cell] = 0;
        }
    }

    const Layout Layout_{3, 3, 9};
    std::vector<int> Grid_;
};

class SolverTest : public testing::Test {
protected:
    // Each test starts with a full solution in Grid and an empty board in Puzzle.
    SolverTest() { Solver.GenerateSolution(Game); }

    Generator Solver{3, 3, 9, 7};
    Sudoku Game{81};
};

TEST_F(SolverTest, CountsNoOneOrManySolutions)
{
    // The score is read as well as written: a value other than 0 asks for one. The first call
    // leaves 0 behind, so the second call, given that 0, does not compute any.
    int score = 1;
    EXPECT_EQ(Solver.solve(Game.Grid, score), 0);
    EXPECT_EQ(score, 0);
    // The result is 0 for one solution, 1 for more than one and -1 for none. The board is still
    // empty here, so there are many.
    EXPECT_EQ(Solver.solve(Game.Puzzle, score), 1);
    EXPECT_EQ(score, 0) << "no score was asked for";

    // Two equal digits in the top row leave no solution, while a digit beyond 9 is an error and
    // throws.
    Game.Puzzle[0] = Game.Puzzle[8] = 4;
    EXPECT_EQ(Solver.solve(Game.Puzzle), -1);
    Game.Puzzle[8] = 10;
    EXPECT_THROW(Solver.solve(Game.Puzzle), std::invalid_argument);
}

TEST_F(SolverTest, AgreesWithThePlainSearch)
{
    std::mt19937 random(1);
    std::map<int, int> results;
    // The rounds take turns at three kinds of puzzle: as carved, with further cells emptied, and
    // with one digit added. The emptied cells are drawn at random and may repeat, so the number of
    // draws, from 3 to 129, is only an upper bound.
    for (int round = 0; round < 45; ++round) {
        Solver.GenerateSolution(Game);
        Solver.harden_puzzle(Game, 40, -1, -1);
        // Fewer givens bring many solutions and wide branches; a wrong given brings none.
        for (int removals = round % 3 == 1 ? 3 * round : 0; removals > 0; --removals)
            Game.Puzzle[random() % 81] = 0;
        if (round % 3 == 2) {
            const auto cell = static_cast<int>(std::ranges::find(Game.Puzzle, 0) - Game.Puzzle.begin());
            // The grid held the solution. It is overwritten with the givens so that the clash
            // check sees only those. The digit drawn has no direct clash but may still make the
            // puzzle unsolvable.
            Game.Grid = Game.Puzzle;
            do
                Game.Puzzle[cell] = static_cast<int>(random() % 9 + 1);
            while (Solver.HasDuplicates(Game, Game.Puzzle[cell], cell % 9, cell / 9));
        }

        int score = 1;
        const int result = Solver.solve(Game.Puzzle, score);
        const PlainSearch plain(Game.Puzzle);
        // The plain search counts 0, 1 or 2 solutions, which is one more than the solver's -1, 0
        // or 1.
        ASSERT_EQ(std::pair(result, score), std::pair(plain.Solutions - 1, plain.Score)) << "round " << round;
        ++results[result];
    }
    // All three results must have come up, or the comparison would have missed a case.
    EXPECT_EQ(results.size(), 3);
}

TEST_F(SolverTest, CarvesASymmetricPuzzleWithinItsBounds)
{
    const int reached = Solver.harden_puzzle(Game, 200, 45, 40);
    EXPECT_TRUE(reached >= 40 && reached <= 45) << reached;
    // Cells are emptied in pairs under a half turn, so cell 0 goes with 80 and cell 40 with
    // itself.
    for (int cell = 0; cell < 81; ++cell)
        EXPECT_EQ(Game.Puzzle[cell] == 0, Game.Puzzle[80 - cell] == 0);

    int score = 1;
    std::vector<int> solution(81);
    EXPECT_EQ(Solver.solve(Game.Puzzle, score, solution), 0);
    // The score returned by the carving must be the one a fresh solve gives, and the single
    // solution must be the grid it was carved from.
    EXPECT_EQ(score, reached);
    EXPECT_EQ(solution, Game.Grid);
}

TEST(Generator, FillsValidGridsOfAnyShapeFromItsSeed)
{
    for (const auto& [width, height] : {std::pair{3, 3}, {3, 2}, {2, 2}}) {
        const int size = width * height;
        Sudoku first(size * size), second(size * size);
        Generator generator(width, height, size, 5);
        generator.GenerateSolution(first);
        // A second generator with the same seed must produce the same grid.
        Generator(width, height, size, 5).GenerateSolution(second);
        EXPECT_TRUE(generator.Validate(first));
        EXPECT_EQ(first.Grid, second.Grid);

        // The two cells share a row and a box, so only their columns now hold a digit twice.
        std::swap(first.Grid[0], first.Grid[1]);
        EXPECT_FALSE(generator.Validate(first));
    }
    EXPECT_THROW(Generator(4, 4, 16, 0), std::invalid_argument);
}

TEST(Generator, PicksByTheRawDraw)
{
    // Seed 0 draws 1559595546, 1755192844 and 1649316166, which leave 0, 1 and 1 when divided by three.
    Generator generator(3, 3, 9, 0);
    // The remainder picks from the candidates in rising order: 0 gives 2, and 1 gives 5 both
    // times. An empty set gives 0.
    for (const int expected : {2, 5, 5})
        EXPECT_EQ(generator.PickValue(Singleton(2) | Singleton(5) | Singleton(9)), expected);
    EXPECT_EQ(generator.PickValue(0), 0);
}

} // namespace
} // namespace SudokuGenerator
