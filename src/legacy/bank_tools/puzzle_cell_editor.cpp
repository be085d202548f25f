/*
 * Writes a cell's number into its text field, left blank for zero.
 */
#include "legacy/bank_tools/puzzle_cell_editor.h"

namespace Brevanto::Sudoku {

REGISTER_COMPONENT(PuzzleCellEditor);

void PuzzleCellEditor::SetValue(int value)
{
    ValueField_->SetText(value == 0 ? "" : std::to_string(value));
}

} // namespace Brevanto::Sudoku
