// The bank that ships, and the generator that makes it.

#include "engine/data/content.h"
#include "legacy/bank_tools/bank_cells.h"
#include "legacy/bank_tools/bank_generation.h"
#include "model/bank/bank_text.h"
#include "model/bank/puzzle_provider.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

namespace Brevanto::Sudoku {
namespace {

class ShippedBank : public testing::Test {
protected:
    // Read anew for each test, since every test gets its own fixture.
    const PuzzleDatabase Bank = ParseBank(ReadContent(PuzzleProvider::BankFile), PuzzleProvider::BankFile);
    const SudokuGenerator::Layout Layout{BoxSize, BoxSize, GridSize};
};

TEST_F(ShippedBank, EveryPuzzleIsThereOnceAndHasExactlyItsStoredSolution)
{
    const SudokuGenerator::Generator solver = MakeSolver();
    std::set<std::vector<int>> seen;
    for (const PuzzleData& puzzle : Bank.StoredPuzzles()) {
        const std::vector<int> givens = GivensOf(puzzle.Puzzle);
        std::vector<int> solution(CellCount);
        int score = 0;
        // The solver gives 0 for exactly one solution, so the grid it fills in is the one that the
        // stored digits must equal.
        ASSERT_EQ(solver.solve(givens, score, solution), 0) << puzzle.PuzzleID;
        ASSERT_TRUE(std::ranges::equal(solution, puzzle.Puzzle, {}, {}, BankCell::Digit)) << puzzle.PuzzleID;
        // Compares the givens, so the same grid under a second id is caught as well.
        ASSERT_TRUE(seen.insert(givens).second) << puzzle.PuzzleID;
    }
}

TEST_F(ShippedBank, EveryLevelMeetsItsRecipeAndTakesLongerThanTheOneBefore)
{
    float previousTime = 0;
    for (const LevelRecipe& recipe : LevelRecipes) {
        int count = 0;
        for (const PuzzleData& puzzle : Bank.StoredPuzzles()) {
            // The tutorial puzzle has just 5 open cells and stands outside the recipes, so it is
            // neither graded nor counted.
            if (puzzle.Difficulty != recipe.Difficulty || puzzle.PuzzleID == Bank.OnBoarding_ID)
                continue;
            const Grade grade = GradePuzzle(Layout, GivensOf(puzzle.Puzzle));
            ASSERT_EQ(grade.Hardest, recipe.Needs) << puzzle.PuzzleID;
            ASSERT_TRUE(grade.EmptyCells >= recipe.LeastEmpty && grade.EmptyCells <= recipe.MostEmpty)
                << puzzle.PuzzleID;
            ++count;
        }
        EXPECT_EQ(count, recipe.Count);
        const float time = Bank.AverageTimes.At(recipe.Difficulty);
        // Takes the old time for the comparison and stores the new one for the next level, so the
        // recipes must be listed from quickest to slowest. The first is compared with 0.
        EXPECT_GT(time, std::exchange(previousTime, time));
    }
}

TEST_F(ShippedBank, TutorialPuzzleFitsTheTutorial)
{
    const CellBytes& cells = Bank.Puzzles.At(Bank.OnBoarding_ID).Puzzle;
    EXPECT_THAT(OpenCellsOf(cells), testing::AllOf(testing::SizeIs(5), testing::IsSupersetOf({40, 37, 55})));
    // Cell 40 is the middle of the grid, 4 * 9 + 4. It is open, and its byte is the bare digit.
    EXPECT_EQ(cells[40], 5);
}

TEST(BankGeneration, DependsOnTheSeedAlone)
{
    // Six levels of 2 puzzles make 12. The list must come out the same, order included, from one
    // thread or three.
    const std::vector<PuzzleData> puzzles = GeneratePuzzles({.Seed = 9, .CountPerLevel = 2, .Threads = 1});
    ASSERT_EQ(puzzles.size(), 12);
    EXPECT_EQ(GeneratePuzzles({.Seed = 9, .CountPerLevel = 2, .Threads = 3}), puzzles);
    EXPECT_NE(GeneratePuzzles({.Seed = 10, .CountPerLevel = 1}).front().Puzzle, puzzles.front().Puzzle);
    EXPECT_EQ(BankCell::Digit(puzzles.front().Puzzle[40]), 5);
}

} // namespace
} // namespace Brevanto::Sudoku
