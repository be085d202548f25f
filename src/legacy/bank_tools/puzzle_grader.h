// Solves a puzzle as a person would, always by the simplest technique that gets anywhere, to learn what it asks for.

#pragma once

#include "model/solver/layout.h"

#include <span>

namespace Brevanto::Sudoku {

/// Simplest first.
enum class Technique {
    OnlyCandidate, ///< A cell has room for one digit.
    OnlyPlace,     ///< A digit has one place in a row, column or box.
    PairOrLocked,  ///< Two cells of a unit share two candidates, or a digit's places in one unit all lie in another.
    HiddenPair,    ///< Two digits share two places in a unit.
    Beyond,
};

struct Grade {
    Technique Hardest = Technique::OnlyCandidate;
    int EmptyCells = 0;
    int Searches = 0;     ///< How often the solver had to look for a digit's only place.
    int Eliminations = 0; ///< How often it had to strike out candidates.
    int CellsLeft = 0;    ///< Still empty when the techniques ran out.

    /// An estimate from a formula, not from measured play.
    int EstimatedMedianSeconds() const;
};

/// Any grade below `Beyond` also proves that the puzzle has exactly one solution.
Grade GradePuzzle(const SudokuGenerator::Layout& layout, std::span<const int> givens);

} // namespace Brevanto::Sudoku
