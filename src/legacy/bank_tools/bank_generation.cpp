/*
 * Plans every puzzle from one seed, then lets several threads carve them independently. Each order
 * carries its own seed, and each maker has its own random source and solver, so a puzzle depends
 * on its order alone. A maker digs holes into a full grid until the grader finds the recipe's
 * technique, then encodes the cells and derives the solving times from the grade. The threads
 * share a counter and a result list, in which no two write the same slot.
 */
#include "legacy/bank_tools/bank_generation.h"

#include "engine/data/encoding.h"
#include "legacy/bank_tools/bank_cells.h"

#include <algorithm>
#include <atomic>
#include <numeric>
#include <random>
#include <set>
#include <thread>

namespace Brevanto::Sudoku {
namespace {

using SudokuGenerator::Generator;

/// Everything that one puzzle depends on, settled beforehand so that the order of the work cannot matter.
struct Order {
    const LevelRecipe* Recipe;
    std::string ID;
    int32_t Seed;
    bool ForTutorial;
};

std::string RandomGuid(std::mt19937_64& source)
{
    // Drawn in its own statement because C++ leaves the evaluation order of arguments open, and
    // the two halves could otherwise swap between compilers.
    const uint64_t high = source();
    return FormatGuid(high, source());
}

std::vector<Order> PlanOrders(const GenerationOptions& options)
{
    std::mt19937_64 source(options.Seed);
    std::set<int32_t> seeds;
    std::vector<Order> orders;
    for (const LevelRecipe& recipe : LevelRecipes) {
        for (int made = 0; made < options.CountPerLevel.value_or(recipe.Count);) {
            // Keeps the top 31 of 64 bits, so the seed is never negative.
            const auto seed = static_cast<int32_t>(source() >> 33);
            // A repeated seed is drawn again without being counted, since equal seeds under one
            // recipe could give equal puzzles.
            if (seeds.insert(seed).second) {
                // `orders.empty()` is read before the push, so it is true for the first order
                // alone.
                orders.push_back({&recipe, RandomGuid(source), seed, orders.empty()});
                ++made;
            }
        }
    }
    return orders;
}

class PuzzleMaker {
public:
    explicit PuzzleMaker(const Order& order) : Order_(order), Random_(order.Seed), Generator_(MakeSolver(order.Seed)) {}

    PuzzleData Make()
    {
        constexpr float AverageToMedian = 1.15f;
        const LevelRecipe& recipe = *Order_.Recipe;
        PuzzleData puzzle(Order_.ID, recipe.Difficulty,
                          recipe.Difficulty == GameDifficulty::VeryEasy ? Easified() : Carved(recipe));
        const auto seconds = static_cast<float>(GradePuzzle(Layout_, GivensOf(puzzle.Puzzle)).EstimatedMedianSeconds());
        puzzle.MedianTimeMS = seconds * 1000;
        // Rounded to whole seconds: a median of 100 s gives an average of 115,000 ms.
        puzzle.AverageTimeMS = std::round(seconds * AverageToMedian) * 1000;
        return puzzle;
    }

private:
    CellBytes Easified()
    {
        // Starts from an easy puzzle with at least 36 open cells and gives cells away until 15 are
        // left.
        CellBytes cells = Carved(*std::ranges::find(LevelRecipes, GameDifficulty::Easy, &LevelRecipe::Difficulty));
        RevealCells(cells, OpenCellsOf(cells), VeryEasyEmptyCells, Random_);
        return cells;
    }

    /// Carves new grids until one meets the recipe.
    CellBytes Carved(const LevelRecipe& recipe)
    {
        constexpr int TutorialDigit = 5;
        SudokuGenerator::Sudoku sudoku(CellCount);
        // Cells go in twos, so aiming below the most cannot overshoot it.
        const int target = Random_.Next(recipe.LeastEmpty, recipe.MostEmpty);
        while (true) {
            Generator_.GenerateSolution(sudoku);
            if (Order_.ForTutorial && sudoku.Grid[TutorialTargets.front().Index()] != TutorialDigit)
                continue;
            Dig(sudoku, target, recipe.Needs);
            const Grade grade = GradePuzzle(Layout_, sudoku.Puzzle);
            // Digging can run out of pairs too early, or end with a puzzle that an easier
            // technique solves. Either way a fresh grid is tried with the same target.
            if (grade.EmptyCells >= recipe.LeastEmpty && grade.Hardest == recipe.Needs)
                break;
        }
        CellBytes cells{};
        // The digit comes from the full grid even where the puzzle is empty, so the solution is
        // stored with the puzzle.
        std::ranges::transform(sudoku.Grid, sudoku.Puzzle, cells.begin(),
                               [](int digit, int given) { return BankCell::Code(digit, given != 0); });
        return cells;
    }

    /// Empties opposite cells in random order, passing over those that would make the puzzle ambiguous or too hard.
    void Dig(SudokuGenerator::Sudoku& sudoku, int target, Technique allowed)
    {
        sudoku.Puzzle = sudoku.Grid;
        // Indices 0 to 40 cover the board: each stands for itself and its opposite, 0 with 80, and
        // the centre, 40, is its own partner.
        std::vector<int> untried(CellCount / 2 + 1);
        std::iota(untried.begin(), untried.end(), 0);
        while (!untried.empty() && std::ranges::count(sudoku.Puzzle, 0) < target) {
            const auto chosen = untried.begin() + Random_.Next(static_cast<int32_t>(untried.size()));
            std::vector<int> candidate = sudoku.Puzzle;
            candidate[*chosen] = candidate[CellCount - 1 - *chosen] = 0;
            // Each pair is tried once. Emptying more cells can only add solutions, so a pair
            // refused as ambiguous would stay refused.
            untried.erase(chosen);
            // `Beyond` sets no ceiling, so grading is skipped for it. For the others the
            // comparison relies on `Technique` running from easy to hard.
            if (Generator_.solve(candidate) == Generator::OneSolution &&
                (allowed == Technique::Beyond || GradePuzzle(Layout_, candidate).Hardest <= allowed))
                sudoku.Puzzle = std::move(candidate);
        }
    }

    // A reference, so the order has to outlive the maker.
    const Order& Order_;
    const SudokuGenerator::Layout Layout_{BoxSize, BoxSize, GridSize};
    SeededRandom Random_;
    Generator Generator_;
};

} // namespace

std::vector<PuzzleData> GeneratePuzzles(const GenerationOptions& options)
{
    const std::vector<Order> orders = PlanOrders(options);
    std::vector<PuzzleData> puzzles(orders.size());
    std::atomic<size_t> taken = 0;
    const auto work = [&](bool reports) {
        // The atomic increment hands out each index once, and the list already has its full size,
        // so no slot moves while others are being written.
        for (size_t index = taken++; index < orders.size(); index = taken++) {
            if (reports && options.OnProgress)
                options.OnProgress(index, orders.size());
            puzzles[index] = PuzzleMaker(orders[index]).Make();
        }
    };

    std::vector<std::jthread> helpers;
    // Counts from 1 because the calling thread works too; with `Threads` at 1 or less there are no
    // helpers.
    for (int thread = 1; thread < options.Threads; ++thread)
        helpers.emplace_back(work, false);
    work(true);
    // Destroying a `jthread` joins it, so every slot is filled before the final report and the
    // return.
    helpers.clear();
    if (options.OnProgress)
        options.OnProgress(orders.size(), orders.size());
    return puzzles;
}

} // namespace Brevanto::Sudoku
