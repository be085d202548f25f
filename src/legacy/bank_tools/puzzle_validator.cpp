/*
 * Tests whether a bank puzzle has several solutions and, if so, saves its grid as a text file.
 * Validate checks the id before it solves anything, because the id becomes the name of that file.
 */
#include "legacy/bank_tools/puzzle_validator.h"

#include "engine/data/files.h"
#include "legacy/bank_tools/bank_cells.h"

#include <fmt/format.h>

#include <stdexcept>

namespace Brevanto::Sudoku {
namespace {

bool IsPlainFileName(std::string_view name)
{
    // The explicit length keeps the null character in the set; without it the view would end
    // before that character.
    constexpr std::string_view Forbidden("/\\\0", 3);
    return !name.empty() && name != "." && name != ".." && name.find_first_of(Forbidden) == std::string_view::npos;
}

std::string FormatReport(std::span<const int> givens)
{
    std::string text;
    for (int y = 0; y < GridSize; ++y) {
        // Starts each band of three rows with a blank line, as the bar below starts each group of
        // three columns. A row 5 0 0 begins with "| 5  -  - ".
        if (y % BoxSize == 0)
            text += "\r\n";
        for (int x = 0; x < GridSize; ++x) {
            if (x % BoxSize == 0)
                text += '|';
            const int digit = givens[CellCoordinates(x, y).Index()];
            text += digit == 0 ? " - " : fmt::format(" {} ", digit);
        }
        text += "\r\n";
    }
    return text;
}

} // namespace

PuzzleValidator::PuzzleValidator(const std::filesystem::path& storageFolder)
    : Solver_(MakeSolver()), Path_(storageFolder / "InvalidPuzzles")
{
    std::filesystem::create_directories(Path_);
}

bool PuzzleValidator::Validate(const PuzzleData& data) const
{
    if (!IsPlainFileName(data.PuzzleID))
        throw std::invalid_argument(fmt::format("the id \"{}\" is not a plain file name", data.PuzzleID));

    const std::vector<int> givens = GivensOf(data.Puzzle);
    if (Solver_.solve(givens) != SudokuGenerator::Generator::ManySolutions)
        return true;
    WriteFile(Path_ / (data.PuzzleID + ".txt"), FormatReport(givens));
    return false;
}

} // namespace Brevanto::Sudoku
