// Counts a puzzle's solutions, scores it, fills grids and carves puzzles from them. For the bank's tools: the game
// itself only deals from the bank.

#pragma once

#include "model/bank/seeded_random.h"
#include "model/solver/layout.h"

#include <span>
#include <string>
#include <vector>

namespace SudokuGenerator {

class Position;

/// Grids run row by row, with 0 for an empty cell.
struct Sudoku {
    std::vector<int> Grid; ///< Complete.
    std::vector<int> Puzzle;

    explicit Sudoku(uint8_t cellCount) : Grid(cellCount), Puzzle(cellCount) {}
};

class Generator {
public:
    /// What `solve` answers.
    static constexpr int NoSolution = -1;
    static constexpr int OneSolution = 0;
    static constexpr int ManySolutions = 1;

    /// Boxes are `ox` cells wide and `oy` high; `size` is the number of digits.
    Generator(uint8_t ox, uint8_t oy, uint8_t size, int32_t seed) : Layout_(ox, oy, size), Random_(seed) {}

    /// A `diff` that is not 0 receives the score: the empty cells, plus 100 (for 81 cells) for each unit of guessing on
    /// the way to the first solution. A guess among n alternatives counts (n - 1)². `solution` receives that solution.
    int solve(std::span<const int> puzzle, int& diff, std::span<int> solution = {}) const;
    int solve(std::span<const int> puzzle) const;

    /// Fills `sudoku.Grid` at random.
    void GenerateSolution(Sudoku& sudoku);

    /// Carves `sudoku.Puzzle` from `sudoku.Grid`, symmetrically, and answers its score. It never exceeds `max_score`
    /// and stops at `target_score`; a negative one sets no bound.
    int harden_puzzle(Sudoku& sudoku, int max_iter, int max_score, int target_score);

    /// Whether `sudoku.Grid` is complete and breaks no rule.
    bool Validate(const Sudoku& sudoku) const;
    /// Whether a peer of the cell holds `cVal` in `sudoku.Grid`.
    bool HasDuplicates(const Sudoku& sudoku, int cVal, int cX, int cY) const;
    void GetSquareTop(int& x, int& y) const;
    static std::string GetHash(std::span<const uint8_t> array);

    /// A random digit of the set; 0 for an empty one.
    int PickValue(DigitSet set);

private:
    void GenTopLeftCorner(Sudoku& sudoku);
    void GenerateLeftCollumn(Sudoku& sudoku);
    bool GenerateRemainingCells(Sudoku& sudoku, const Position& position);
    int TakeValue(DigitSet& set);

    Layout Layout_;
    Brevanto::Sudoku::SeededRandom Random_;
};

} // namespace SudokuGenerator
