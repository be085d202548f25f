// One cell of the authoring scene's grid.

#pragma once

#include "engine/ui/text_input.h"

namespace Brevanto::Sudoku {

class PuzzleCellEditor final : public Component {
public:
    /// Shows nothing for 0.
    void SetValue(int value);

    void Describe(Fields& fields) override { fields("_ValueField", ValueField_); }

private:
    Ref<TextInput> ValueField_;
};

} // namespace Brevanto::Sudoku
