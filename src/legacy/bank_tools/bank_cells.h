// Small operations on the cells of a bank puzzle.

#pragma once

#include "model/bank/puzzle_data.h"
#include "model/bank/seeded_random.h"
#include "model/solver/generator.h"

#include <vector>

namespace Brevanto::Sudoku {

constexpr int VeryEasyEmptyCells = 15;

/// The tutorial leads the player to these cells, in this order.
constexpr std::array<CellCoordinates, 3> TutorialTargets{{{4, 4}, {1, 4}, {1, 6}}};

/// The solver for the game's nine by nine board.
SudokuGenerator::Generator MakeSolver(int32_t seed = 0);

/// The puzzle as the solver takes it: 0 for every cell that is not a given.
std::vector<int> GivensOf(const CellBytes& cells);

/// The indices of the cells that the player fills.
std::vector<int> OpenCellsOf(const CellBytes& cells);

/// Turns random cells of `open` into givens until no more than `keep` of them are left.
void RevealCells(CellBytes& cells, std::vector<int> open, int keep, SeededRandom& random);

} // namespace Brevanto::Sudoku
