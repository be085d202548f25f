/*
 * Shares an object's rectangle among a set number of columns and rows each time it is resized.
 */
#include "screens/widgets/dynamic_grid.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/layout.h"

namespace Brevanto::Sudoku::UI {

REGISTER_COMPONENT(DynamicGrid);

namespace {

// `count` cells have `count - 1` gaps between them: a length of 100 with spacing 10 and 3 cells
// gives (100 - 20) / 3, about 26.7.
float CellLength(float length, float spacing, int count)
{
    return (length - spacing * static_cast<float>(count - 1)) / static_cast<float>(count);
}

} // namespace

void DynamicGrid::OnResized()
{
    GridLayout* grid = Object().Get<GridLayout>();
    if (!grid || col < 1 || row < 1)
        return;
    const Vec2 size = Place().Size();
    const Vec2 cell{CellLength(size.x, grid->Spacing().x, col), CellLength(size.y, grid->Spacing().y, row)};
    const float side = std::min(cell.x, cell.y);
    grid->SetCellSize(square ? Vec2{side, side} : cell);
}

} // namespace Brevanto::Sudoku::UI
