/*
 * Converts a bank puzzle's cell codes, which hold a digit together with a given flag, into the
 * plain lists that the solver and the other tools work on.
 */
#include "legacy/bank_tools/bank_cells.h"

namespace Brevanto::Sudoku {

SudokuGenerator::Generator MakeSolver(int32_t seed)
{
    return {BoxSize, BoxSize, GridSize, seed};
}

std::vector<int> GivensOf(const CellBytes& cells)
{
    std::vector<int> givens;
    for (const uint8_t code : cells)
        givens.push_back(BankCell::IsGiven(code) ? BankCell::Digit(code) : 0);
    return givens;
}

std::vector<int> OpenCellsOf(const CellBytes& cells)
{
    std::vector<int> open;
    for (int index = 0; index < CellCount; ++index) {
        if (!BankCell::IsGiven(cells[index]))
            open.push_back(index);
    }
    return open;
}

void RevealCells(CellBytes& cells, std::vector<int> open, int keep, SeededRandom& random)
{
    // A negative `keep` counts as 0; otherwise the loop would go on to draw from an empty list.
    while (std::ssize(open) > std::max(keep, 0)) {
        const auto chosen = open.begin() + random.Next(static_cast<int32_t>(open.size()));
        // Only the flag changes, so the solution's digit survives.
        cells[*chosen] = BankCell::Code(cells[*chosen], true);
        open.erase(chosen);
    }
}

} // namespace Brevanto::Sudoku
