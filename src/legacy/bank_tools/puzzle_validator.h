// Reports bank puzzles that have more than one solution.

#pragma once

#include "model/bank/puzzle_data.h"
#include "model/solver/generator.h"

#include <filesystem>

namespace Brevanto::Sudoku {

class PuzzleValidator {
public:
    /// Creates the report folder, "InvalidPuzzles" in the app's private storage folder.
    explicit PuzzleValidator(const std::filesystem::path& storageFolder);

    /// False, with the grid written to "<id>.txt", for two or more solutions. A puzzle with none passes.
    /// Throws `std::invalid_argument` for an id that is not a plain file name.
    bool Validate(const PuzzleData& data) const;

private:
    SudokuGenerator::Generator Solver_;
    std::filesystem::path Path_;
};

} // namespace Brevanto::Sudoku
