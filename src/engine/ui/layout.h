// Layouts: components that place and size their object's active children. They settle once a frame, before drawing.

#pragma once

#include "engine/core/geometry.h"
#include "engine/scene/component.h"

#include <vector>

inline namespace Engine {

enum class Align { Start, Center, End, Stretch };
NAME_ENUM(Align, Start, Center, End, Stretch)

/// For components that place things whenever layouts settle. Parents are asked before their children.
class Arranger {
public:
    virtual void Arrange() = 0;

protected:
    ~Arranger() = default;
};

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

/// Widths are settled before heights, since the height of wrapped text follows from its width.
class Layout : public Component, public Arranger {
public:
    void Describe(Fields& fields) override;

    /// What the children and the padding need.
    virtual float ContentWidth() const = 0;
    virtual float ContentHeight(float width) const = 0;

    void Arrange() final;

protected:
    /// `room` is the object's rectangle less the padding.
    virtual void PlaceChildren(const Rect& room) = 0;

    Insets Padding_;

private:
    void FitToContent();

    bool FitWidth_ = false;
    bool FitHeight_ = false;
};

/// Whether the rows that follow the reading order run from the right. The language decides it.
bool RowsRunRightToLeft();
void SetRowsRunRightToLeft(bool rightToLeft);

/// Mirrors its object while rows run right to left, for what no `StackLayout` that `FollowsReading` covers. Authored:
/// `Children` (unless false), which mirrors the children that no layout places about the object's middle, and `Turn`,
/// which turns the object itself round, as for a picture that points or a bar that fills (not for text).
class ReadingMirror final : public Component, public Arranger {
public:
    void Describe(Fields& fields) override;
    void Arrange() override;

private:
    bool Children_ = true;
    bool Turn_ = false;
    /// Whether it now stands as mirrored, which a copy takes on.
    bool Mirrored_ = false;
};

/// A column (top down) or a row (left to right). Authored: `Axis` (vertical unless set), `Spacing`, `Padding`, `Align`
/// (across the axis; stretched unless set), `Justify` (along it, when nothing grows; `Stretch` widens the gaps), and
/// `FitWidth` and `FitHeight`, which size its own object to its content where no layout above does. A row that
/// `FollowsReading` is mirrored while rows run right to left: its children, its padding and its floating children.
///
/// A child with a size of its own across the axis is centred rather than stretched; one whose anchors stretch across it
/// is stretched whatever `Align` says. Room that is lacking comes from the children with a `Shrink`, then from those
/// sized by their content that `Grow`, and last, in a row, from all that are sized by their content.
class StackLayout final : public Layout {
public:
    void Describe(Fields& fields) override;

    float ContentWidth() const override;
    float ContentHeight(float width) const override;

private:
    struct Slot;

    void PlaceChildren(const Rect& room) override;
    std::vector<Slot> Measure(float innerWidth) const;
    void Share(std::vector<Slot>& slots, float length) const;
    float Length(const std::vector<Slot>& slots) const;
    /// The index of the axis in a `Vec2`.
    int Along() const { return static_cast<int>(Axis_); }
    bool IsMirrored() const;
    void MirrorFloats(bool mirrored);

    Axis Axis_ = Axis::Vertical;
    float Spacing_ = 0;
    Align Align_ = Align::Stretch;
    Align Justify_ = Align::Start;
    bool FollowsReading_ = false;
    /// Whether the floating children now stand as mirrored.
    bool FloatsMirrored_ = false;
};

/// Equal cells, row by row from the top left. Authored: `Columns` (as many as fit unless set), `CellSize` (a width of 0
/// shares the room; a height of 0 asks for square cells and shares what it gets), `Spacing`, `Padding`, `Align` (of the
/// columns as a block; centred unless set), `FitHeight`.
class GridLayout final : public Layout {
public:
    void Describe(Fields& fields) override;

    Vec2 CellSize() const { return CellSize_; }
    void SetCellSize(Vec2 size);
    Vec2 Spacing() const { return Spacing_; }

    float ContentWidth() const override;
    float ContentHeight(float width) const override;

private:
    struct Shape {
        int Columns = 1;
        int Rows = 0;
        Vec2 Cell;
    };

    void PlaceChildren(const Rect& room) override;
    Shape ShapeFor(float innerWidth, size_t cells) const;

    int Columns_ = 0;
    Vec2 CellSize_;
    Vec2 Spacing_;
    Align Align_ = Align::Center;
};

/// Makes its object as large as fits in its parent at a fixed shape. Authored: `Aspect` (width over height), `MaxSize`.
class AspectFitter final : public Component, public Arranger {
public:
    void Describe(Fields& fields) override;
    void Arrange() override;

private:
    float Aspect_ = 1;
    Vec2 MaxSize_;
};

/// Settles the layouts at and below `root` now.
void RebuildLayout(SceneObject& root);

/// The frame loop's side: settles every layout, when something has changed.
void SettleLayouts();

} // namespace Engine
