// An undo entry: a cell as it was before an input.

#pragma once

#include "model/puzzle/sudoku_cell.h"

#include <cstdint>
#include <vector>

namespace Brevanto::Sudoku {

struct PuzzleCellState {
    int16_t CellValue = 0;
    int16_t NoteCleared = 0; ///< The digit that the same input took from the marks of `NotesCleared`; 0 for none.
    CellCoordinates Position;
    std::vector<uint8_t> NoteList; ///< Nine bytes, 1 for a set mark.
    std::vector<CellCoordinates> NotesCleared;

    PuzzleCellState() = default;
    explicit PuzzleCellState(const SudokuCell& cell)
        : CellValue(cell.Value), Position(cell.Coordinates), NoteList(cell.NoteBytes())
    {
    }

    bool operator==(const PuzzleCellState&) const = default;

    void Describe(Fields& fields)
    {
        fields("CellValue", CellValue)("NoteCleared", NoteCleared)("Position", Position);
        fields("NoteList", NoteList)("NotesCleared", NotesCleared);
    }
};

} // namespace Brevanto::Sudoku
