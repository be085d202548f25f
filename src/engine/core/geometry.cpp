/*
 * Holds the longer rectangle and transform calculations, and reads and writes the geometric types
 * through Fields. Each Visit uses a record of named numbers unless the data is authored; then it
 * reads a plain list, and most types spread a shorter list over their members.
 */
#include "engine/core/geometry.h"

#include "engine/data/number_list.h"

inline namespace Engine {

Rect Rect::Intersection(const Rect& other) const
{
    const Vec2 min{std::max(x, other.x), std::max(y, other.y)};
    const Vec2 max{std::min(Max().x, other.Max().x), std::min(Max().y, other.Max().y)};
    // Rectangles that do not meet would get a negative size. Spans 0 to 2 and 5 to 6 give min 5
    // and max 2; max is raised to 5, so the width is 0.
    return Between(min, {std::max(min.x, max.x), std::max(min.y, max.y)});
}

Rect Rect::Union(const Rect& other) const
{
    // An empty rectangle adds nothing, not even its position, which would otherwise stretch the
    // result towards it.
    if (IsEmpty() || other.IsEmpty())
        return IsEmpty() ? other : *this;
    return Between({std::min(x, other.x), std::min(y, other.y)},
                   {std::max(Max().x, other.Max().x), std::max(Max().y, other.Max().y)});
}

// The centre maps to the centre, and the absolute edge vectors add up to the size. A quarter turn
// of a 4 by 2 box has edges (0, 4) and (-2, 0), so the size is 2 by 4.
Rect Affine::MapBounds(const Rect& rect) const
{
    const Vec2 across = XAxis * rect.width;
    const Vec2 up = YAxis * rect.height;
    const Vec2 size{std::abs(across.x) + std::abs(up.x), std::abs(across.y) + std::abs(up.y)};
    const Vec2 min = Map(rect.Center()) - size / 2;
    return {min.x, min.y, size.x, size.y};
}

Affine Affine::Inverse() const
{
    const float determinant = XAxis.x * YAxis.y - XAxis.y * YAxis.x;
    if (determinant == 0)
        return {{}, {}, {}};
    Affine inverse{Vec2{YAxis.y, -XAxis.y} / determinant, Vec2{-YAxis.x, XAxis.x} / determinant, {}};
    // The origin is still zero while Map runs, so only the linear part is applied to the old
    // origin.
    inverse.Origin = -inverse.Map(Origin);
    return inverse;
}

void Visit(Fields& fields, Vec2& value)
{
    if (!fields.IsAuthored())
        return VisitNumberRecord(fields, {{"x", &value.x}, {"y", &value.y}});
    const std::vector<float> numbers = ReadNumberList(fields, {1, 2});
    // With a single number, front and back are the same element.
    value = {numbers.front(), numbers.back()};
}

void Visit(Fields& fields, Vec3& value)
{
    if (!fields.IsAuthored())
        return VisitNumberRecord(fields, {{"x", &value.x}, {"y", &value.y}, {"z", &value.z}});
    std::vector<float> numbers = ReadNumberList(fields, {1, 2, 3});
    // "5" becomes 5 5 5, but "1 2" becomes 1 2 0.
    numbers.resize(3, numbers.size() == 1 ? float{numbers[0]} : 0);
    value = {numbers[0], numbers[1], numbers[2]};
}

void Visit(Fields& fields, Rect& value)
{
    if (!fields.IsAuthored())
        return VisitNumberRecord(
            fields, {{"x", &value.x}, {"y", &value.y}, {"width", &value.width}, {"height", &value.height}});
    const std::vector<float> numbers = ReadNumberList(fields, {4});
    value = {numbers[0], numbers[1], numbers[2], numbers[3]};
}

void Visit(Fields& fields, Insets& value)
{
    if (!fields.IsAuthored())
        return VisitNumberRecord(
            fields, {{"left", &value.Left}, {"top", &value.Top}, {"right", &value.Right}, {"bottom", &value.Bottom}});
    const std::vector<float> numbers = ReadNumberList(fields, {1, 2, 4});
    // Wraps round the list: "10 20" gives left 10, top 20, right 10, bottom 20.
    const auto side = [&](size_t index) { return numbers[index % numbers.size()]; };
    value = {side(0), side(1), side(2), side(3)};
}

} // namespace Engine
