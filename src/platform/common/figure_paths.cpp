/*
 * Turns figures into Qt paths, brushes and transforms, and paints them with a painter that the
 * caller has set up. A figure's own space has y up, while an image has y down, so the `ToImage`
 * functions mirror and the rest keeps to y up. `PaintOutlines` sends text to its own routine and
 * makes one path for a box or a mesh; either way the outline is stroked first and the brush of
 * `BrushOf` is filled over it.
 */
#include "platform/common/figure_paths.h"

#include "platform/common/glyph_lines.h"

namespace Platform {
namespace {

QRectF ToQt(const Rect& rect)
{
    return {rect.x, rect.y, rect.width, rect.height};
}

// A path fills by the odd-even rule unless told otherwise, so the inner box becomes a hole and
// leaves a ring. With a border of 4, a box of 100 by 50 gets a hole of 92 by 42. A border that
// uses up the box leaves it solid.
QPainterPath BoxPath(const BoxFigure& box, Vec2 size)
{
    const QRectF outer(0, 0, size.x, size.y);
    QPainterPath path = RoundedBox(outer, box.Radius, box.Corners);
    const QRectF inner = outer.adjusted(box.Border, box.Border, -box.Border, -box.Border);
    if (box.Border > 0 && !inner.isEmpty())
        path.addPath(RoundedBox(inner, box.Radius - box.Border, box.Corners));
    return path;
}

QPainterPath MeshPath(const Mesh& mesh, Vec2 size)
{
    // Points run from -0.5 to 0.5 about the centre and are moved to start at zero: x = -0.25 at a
    // width of 200 gives 50. Points outside the range are pulled to the edge.
    QPolygonF polygon;
    for (const Vec2 point : mesh.Points)
        polygon << QPointF((std::clamp(point.x, -0.5f, 0.5f) + 0.5) * size.x,
                           (std::clamp(point.y, -0.5f, 0.5f) + 0.5) * size.y);
    QPainterPath path;
    path.addPolygon(polygon);
    path.closeSubpath();
    return path;
}

/// A path for each glyph: the time to fill one path grows with the square of the edges that cross a row.
std::vector<QPainterPath> GlyphPaths(const GlyphLines::Run& run, qreal emSize, bool onWholePixels)
{
    const qreal scale = emSize / GlyphLines::EmPixels;
    // At an em size of 30 the scale is 0.5, so a baseline of 75 comes to 37.5, or 38 on whole
    // pixels.
    const qreal baseline = onWholePixels ? std::round(run.Baseline * scale) : run.Baseline * scale;
    std::vector<QPainterPath> paths;
    for (const auto& [outline, position] : run.Glyphs) {
        // The negative scale turns the outline, which has y down, to y up. The glyph's offset and
        // the baseline are subtracted for the same reason.
        const QTransform place(scale, 0, 0, -scale, position.x() * scale, -position.y() * scale - baseline);
        // An accent or a thickened stroke may overlap the rest of its glyph.
        paths.emplace_back(place.map(outline)).setFillRule(Qt::WindingFill);
    }
    return paths;
}

void Stroke(QPainter& painter, const QPainterPath& path, const std::optional<Figure::Stroke>& outline)
{
    // A pen straddles the path, so it is twice as wide as the outline: a width of 3 needs a pen of
    // 6, whose inner half the fill then paints over.
    if (outline)
        painter.strokePath(
            path, QPen(Platform::ToQt(outline->Tint), 2 * outline->Width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
}

void PaintText(QPainter& painter, const Figure& figure, const TextFigure& text)
{
    const QTransform& transform = painter.transform();
    // `ToImage` gives -1 here for text that is upright and unscaled. Only then, and with a whole
    // offset, does a rounded baseline land on a row of pixels.
    const bool onWholePixels = transform.m22() == -1 && transform.dy() == std::round(transform.dy());
    const auto& runs = static_cast<const GlyphLines&>(*text.Text).Runs;

    // Every outline comes before any glyph, so that none cuts into a neighbour.
    std::vector<std::vector<QPainterPath>> paths;
    for (const GlyphLines::Run& run : runs) {
        for (const QPainterPath& glyph : paths.emplace_back(GlyphPaths(run, text.EmSize, onWholePixels)))
            Stroke(painter, glyph, figure.Outline);
    }
    const QBrush own = BrushOf(figure);
    for (size_t index = 0; index < runs.size(); ++index) {
        // A colour tag replaces the figure's brush for its run, gradient included.
        const QBrush brush = runs[index].Tint ? QBrush(Platform::ToQt(*runs[index].Tint)) : own;
        for (const QPainterPath& glyph : paths[index])
            painter.fillPath(glyph, brush);
    }
}

/// Four colours blended across the box: a picture of four pixels, stretched so that their centres are its corners.
QBrush CornerBrush(const TextGradient& corners, const QRectF& box)
{
    // Row 0 holds the bottom colours, as y runs up in the figure's space.
    QImage pixels(2, 2, QImage::Format_ARGB32_Premultiplied);
    pixels.setPixelColor(0, 0, Platform::ToQt(corners.BottomLeft));
    pixels.setPixelColor(1, 0, Platform::ToQt(corners.BottomRight));
    pixels.setPixelColor(0, 1, Platform::ToQt(corners.TopLeft));
    pixels.setPixelColor(1, 1, Platform::ToQt(corners.TopRight));
    QBrush brush(pixels);
    // The last call applies first: the pixel centre (0.5, 0.5) goes to (0, 0) and then to the
    // box's origin, and (1.5, 1.5) goes to (1, 1) and then to the opposite corner.
    brush.setTransform(
        QTransform::fromTranslate(box.x(), box.y()).scale(box.width(), box.height()).translate(-0.5, -0.5));
    return brush;
}

} // namespace

QColor ToQt(Color color)
{
    // Clamps to 0 to 255, so 0.5 becomes 128 and 1.7 becomes 255. Written as `value > 0`, the test
    // also sends a NaN to 0.
    const auto channel = [](float value) { return value > 0 ? qRound(std::min(value, 1.0f) * 255) : 0; };
    return {channel(color.r), channel(color.g), channel(color.b), channel(color.a)};
}

QTransform ToImage(const Affine& transform, float height)
{
    const auto& [x, y, origin] = transform;
    // With a height of 100, no rotation and an origin of (10, 20), the point (0, 5) lands at (10,
    // 75).
    return {x.x, -x.y, y.x, -y.y, origin.x, height - origin.y};
}

QRect ToImage(const Rect& rect, float height)
{
    // The lower edge becomes the upper one: at a height of 100, a rectangle with y 20 and height
    // 30 starts at row 50.
    return {qRound(rect.x), qRound(height - rect.y - rect.height), qRound(rect.width), qRound(rect.height)};
}

QPainterPath RoundedBox(const QRectF& rect, qreal radius, RoundedCorners corners)
{
    // Corners at one end only may use the full height. A box 60 wide and 20 tall allows a radius
    // of 10 with all corners round, but 20 with just the top ones. A negative radius, as from a
    // border wider than the radius, counts as 0.
    const qreal tallest = corners == RoundedCorners::All ? rect.height() / 2 : rect.height();
    radius = std::max(0.0, std::min({radius, rect.width() / 2, tallest}));
    // Qt's "top" is the smaller y, which is the lower edge here, so `low` belongs to the corners
    // that Qt calls top.
    const qreal low = corners == RoundedCorners::Top ? 0 : radius;
    const qreal high = corners == RoundedCorners::Bottom ? 0 : radius;

    QPainterPath path(rect.topLeft() + QPointF(low, 0));
    // `in` leads along the edge to the corner and `out` away from it, each as long as the radius.
    // Where they are null the corner stays sharp.
    const auto turn = [&](QPointF corner, QPointF in, QPointF out) {
        // How far from the corner the control points of a quarter circle lie.
        constexpr qreal Control = 1 - 0.5522847498;
        path.lineTo(corner - in);
        if (!in.isNull())
            path.cubicTo(corner - in * Control, corner + out * Control, corner + out);
    };
    turn(rect.topRight(), {low, 0}, {0, low});
    turn(rect.bottomRight(), {0, high}, {-high, 0});
    turn(rect.bottomLeft(), {-high, 0}, {0, -high});
    turn(rect.topLeft(), {0, -low}, {low, 0});
    path.closeSubpath();
    return path;
}

QBrush BrushOf(const Figure& figure)
{
    if (!figure.Gradient)
        return ToQt(figure.Tint);
    const TextGradient& corners = *figure.Gradient;
    const QRectF box = ToQt(figure.Box());
    // Colours that differ only between bottom and top need no more than a linear gradient.
    if (corners.TopLeft != corners.TopRight || corners.BottomLeft != corners.BottomRight)
        return CornerBrush(corners, box);
    QLinearGradient upwards(box.topLeft(), box.bottomLeft());
    upwards.setColorAt(0, ToQt(corners.BottomLeft));
    upwards.setColorAt(1, ToQt(corners.TopLeft));
    return upwards;
}

void PaintOutlines(QPainter& painter, const Figure& figure)
{
    if (const auto* text = std::get_if<TextFigure>(&figure.Content))
        return PaintText(painter, figure, *text);
    const auto* box = std::get_if<BoxFigure>(&figure.Content);
    const QPainterPath path =
        box ? BoxPath(*box, figure.Size) : MeshPath(*std::get<Asset<Mesh>>(figure.Content), figure.Size);
    Stroke(painter, path, figure.Outline);
    painter.fillPath(path, BrushOf(figure));
}

QPainterPath UnfilledPart(const Figure& figure)
{
    const QRectF box = ToQt(figure.Box());
    // Wide enough that the radial sector below covers the box right into its corners.
    const qreal far = box.width() + box.height();
    QRectF around = box.adjusted(-far, -far, far, far);
    QPainterPath path;
    switch (figure.Fill) {
    case FillMode::None: return path;
    // A width of 200 filled to 0.75 leaves out everything right of 150. The vertical case leaves
    // out what lies above in the same way.
    case FillMode::Horizontal: around.setLeft(box.width() * figure.FillAmount); break;
    case FillMode::Vertical: around.setTop(box.height() * figure.FillAmount); break;
    case FillMode::Radial:
        // Qt's angles take y as running down, so here -90 degrees is the top and they grow clockwise.
        path.moveTo(box.center());
        // Filled to 0.25, the sector starts at 0 degrees, on the right, and sweeps the remaining
        // 270 clockwise back to the top.
        path.arcTo(around, -90 + 360 * figure.FillAmount, 360 * (1 - figure.FillAmount));
        path.closeSubpath();
        return path;
    }
    path.addRect(around);
    return path;
}

} // namespace Platform
