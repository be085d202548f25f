/*
 * Rounds rectangles to whole pixels one axis at a time, with a Span for the start and length along
 * each. A span that counts as a line gets a rounded length around its old middle; the others round
 * both ends.
 */
#include "engine/render/pixel_grid.h"

inline namespace Engine {
namespace {

struct Span {
    float Start = 0;
    float Length = 0;
};

Span SnapLength(Span span)
{
    const float length = std::max(1.0f, SnapToPixel(span.Length));
    // Start 2.2 and length 1.4 give length 1, and a start of 2.4 that rounds to 2.
    return {SnapToPixel(span.Start + (span.Length - length) / 2), length};
}

bool IsLine(float width, float length)
{
    constexpr float AlwaysThin = 3;
    constexpr float NeverThin = 16;
    constexpr float Slenderness = 12;
    // A bar 5 wide is a line once it is longer than 60.
    return width < AlwaysThin || (width < NeverThin && width * Slenderness < length);
}

Span SnapEnds(Span span, float across)
{
    if (IsLine(span.Length, across))
        return SnapLength(span);
    const float start = SnapToPixel(span.Start);
    // Taken from the rounded ends, not the length: 0 to 10.5 ends at 11, where a neighbour from
    // 10.5 starts.
    return {start, SnapToPixel(span.Start + span.Length) - start};
}

Rect RectOf(Span x, Span y)
{
    return {x.Start, y.Start, x.Length, y.Length};
}

} // namespace

float SnapToPixel(float position)
{
    // Layouts often land on half a pixel, where the last bit of a float would decide. The tie is moved to a fraction
    // that they do not hit.
    constexpr float Tie = 0.4863f;
    // 2.5 gives 3, 2.48 gives 2.
    return std::floor(position + 1 - Tie);
}

Rect SnapEdges(const Rect& rect)
{
    if (rect.IsEmpty())
        return {};
    return RectOf(SnapEnds({rect.x, rect.width}, rect.height), SnapEnds({rect.y, rect.height}, rect.width));
}

Rect SnapKeepingSize(const Rect& rect)
{
    return RectOf(SnapLength({rect.x, rect.width}), SnapLength({rect.y, rect.height}));
}

Rect PixelsAround(const Rect& rect)
{
    const Vec2 max = rect.Max();
    return Rect::Between({std::floor(rect.x), std::floor(rect.y)}, {std::ceil(max.x), std::ceil(max.y)});
}

bool KeepsAxes(const Affine& transform)
{
    const auto& [x, y, origin] = transform;
    // The second case is a quarter turn, which swaps the axes.
    return (x.y == 0 && y.x == 0) || (x.x == 0 && y.y == 0);
}

bool IsUpright(const Affine& transform)
{
    return KeepsAxes(transform) && transform.XAxis.x > 0 && transform.YAxis.y > 0;
}

float LargestScale(const Affine& transform)
{
    return std::max(transform.XAxis.Length(), transform.YAxis.Length());
}

} // namespace Engine
