// Layouts: components that place and size their object's active children. They settle once a frame, before drawing.

#pragma once

#include "engine/core/geometry.h"
#include "engine/scene/component.h"

inline namespace Engine {

enum class Align { Start, Center, End, Stretch };
NAME_ENUM(Align, Start, Center, End, Stretch)

/// How a child takes part in a layout. Without one, a child keeps its authored size; where that is 0 it gets the size
/// of its content (its label's text, or its own layout's children).
class LayoutItem final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Its share of the room left along the stack, on top of its own size.
    float Grow = 0;
    /// Its share of the room that is lacking.
    float Shrink = 0;
    Vec2 MinSize;
    /// 0 is no limit. A stretched child that meets its limit is centred.
    Vec2 MaxSize;
    /// When above 0, it wants to be as high as its width over this.
    float Aspect = 0;
    /// Leaves it where its own anchors put it, as for a background.
    bool Ignore = false;
};

/// A column (top down) or a row (left to right). Authored: `Axis` (vertical unless set), `Spacing`, `Padding`, `Align`
/// (across the axis; stretched unless set), `Justify` (along it, when nothing grows), and `FitWidth` and `FitHeight`,
/// which size its own object to its content where no layout above does.
class StackLayout final : public Component {
public:
    void Describe(Fields& fields) override;
};

/// Equal cells, row by row from the top left. Authored: `Columns` (as many as fit unless set), `CellSize` (a width of 0
/// shares the room), `Spacing`, `Padding`, `Align`, `FitHeight`.
class GridLayout final : public Component {
public:
    void Describe(Fields& fields) override;

    Vec2 CellSize() const;
    void SetCellSize(Vec2 size);
    Vec2 Spacing() const;
};

/// Makes its object as large as fits in its parent at a fixed shape. Authored: `Aspect` (width over height), `MaxSize`.
class AspectFitter final : public Component {
public:
    void Describe(Fields& fields) override;
};

/// Settles the layouts at and below `root` now.
void RebuildLayout(SceneObject& root);

/// The frame loop's side: settles every layout, when something has changed.
void SettleLayouts();

} // namespace Engine
