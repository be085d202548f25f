// Grids of equal cells.

#include "engine/scene/stage.h"
#include "engine/ui/layout.h"
#include "engine/ui/layout_child.h"

inline namespace Engine {

REGISTER_COMPONENT(GridLayout);

namespace {

/// Lets columns that add up to the width exactly fit in spite of rounding.
constexpr float Slack = 0.01f;

// Each cell is counted with one gap, hence the extra gap in the room: 320 wide with 3 columns and
// a gap of 10 gives 330 / 3 - 10 = 100.
float ShareOf(float room, int count, float gap)
{
    return count > 0 ? std::max(0.0f, (room + gap) / static_cast<float>(count) - gap) : 0;
}

} // namespace

void GridLayout::Describe(Fields& fields)
{
    Layout::Describe(fields);
    fields("Columns", Columns_)("CellSize", CellSize_)("Spacing", Spacing_)("Align", Align_);
}

void GridLayout::SetCellSize(Vec2 size)
{
    // Setting the same size again must not count as a change, or it would make all layouts settle
    // anew.
    if (size == CellSize_)
        return;
    CellSize_ = size;
    Stage::Current().MarkLayoutChanged();
}

GridLayout::Shape GridLayout::ShapeFor(float innerWidth, size_t cells) const
{
    const int count = static_cast<int>(cells);
    int columns = Columns_;
    // A width of 320 with cells of 100 and a gap of 10 gives 330.01 / 110, so 3 columns. Without a
    // cell width, all cells go in one row.
    if (columns <= 0)
        columns =
            CellSize_.x > 0 ? static_cast<int>((innerWidth + Spacing_.x + Slack) / (CellSize_.x + Spacing_.x)) : count;
    // At least one column, even without children or in a room narrower than a cell, because the
    // row count divides by it.
    columns = std::max(columns, 1);

    const bool shares = CellSize_.x <= 0 || Align_ == Align::Stretch;
    const float width = shares ? ShareOf(innerWidth, columns, Spacing_.x) : CellSize_.x;
    // Rows are rounded up: 7 cells in 3 columns make (7 + 2) / 3 = 3 rows, and no cells make none.
    return {columns, (count + columns - 1) / columns, {width, CellSize_.y > 0 ? CellSize_.y : width}};
}

float GridLayout::ContentWidth() const
{
    // How many columns fit depends on the width that is being asked for, so unset columns count as
    // a single row here.
    const int columns = Columns_ > 0 ? Columns_ : static_cast<int>(LayoutChild::Of(Object()).size());
    return Span(columns, CellSize_.x, Spacing_.x) + Padding_.Left + Padding_.Right;
}

float GridLayout::ContentHeight(float width) const
{
    const Shape shape = ShapeFor(width - Padding_.Left - Padding_.Right, LayoutChild::Of(Object()).size());
    return Span(shape.Rows, shape.Cell.y, Spacing_.y) + Padding_.Top + Padding_.Bottom;
}

void GridLayout::PlaceChildren(const Rect& room)
{
    const std::vector<LayoutChild> children = LayoutChild::Of(Object());
    auto [columns, rows, cell] = ShapeFor(room.width, children.size());
    if (CellSize_.y <= 0)
        cell.y = ShareOf(room.height, rows, Spacing_.y);

    const float left = room.x + (room.width - Span(columns, cell.x, Spacing_.x)) * LeadingShare(Align_);
    int index = 0;
    for (const LayoutChild& child : children) {
        const int column = index % columns;
        const int row = index / columns;
        const Vec2 offset = Vec2{static_cast<float>(column), static_cast<float>(row)} * (cell + Spacing_);
        // Heights run upwards while rows run down. With the room's top at 300, cells 50 high and a
        // gap of 10, row 1 has its lower edge at 300 - 60 - 50 = 190.
        child.PlaceAt({left + offset.x, room.Max().y - offset.y - cell.y, cell.x, cell.y});
        ++index;
    }
}

} // namespace Engine
