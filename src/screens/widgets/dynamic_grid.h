// Sizes the cells of the grid on its object so that they fill it.

#pragma once

#include "engine/scene/component.h"

namespace Brevanto::Sudoku::UI {

class DynamicGrid final : public Component {
public:
    int col = 1;
    int row = 1;
    bool square = true;

    void Describe(Fields& fields) override { fields("col", col)("row", row)("square", square); }

private:
    void OnResized() override;
};

} // namespace Brevanto::Sudoku::UI
