#include "platform/common/area_painter.h"

#include "engine/render/pixel_grid.h"
#include "platform/common/figure_paths.h"

namespace Platform {
namespace {

/// Boxes and meshes are quick to fill and can be large, so they are not kept as pixels unless they need it.
bool IsFilledDirectly(const DrawItem& item)
{
    const Figure& look = item.Look;
    const auto* box = std::get_if<BoxFigure>(&look.Content);
    if (look.Fill != FillMode::None || (!box && !std::holds_alternative<Asset<Mesh>>(look.Content)))
        return false;
    if (look.Outline || (look.Shadow && (!box || box->Border > 0)))
        return false;
    return IsUpright(item.ToScreen) || (!look.Shadow && !look.Gradient);
}

/// One of the three stretches that a side of a shadow is cut into.
struct Slice {
    int From = 0;
    int FromLength = 0;
    int To = 0;
    int ToLength = 0;
};

/// The ends as they are, and the middle pixel stretched over the rest.
std::array<Slice, 3> Slices(int sampleLength, int start, int length)
{
    const int head = sampleLength / 2;
    const int tail = sampleLength - head - 1;
    return {{{0, head, start, head},
             {head, 1, start + head, length - head - tail},
             {head + 1, tail, start + length - tail, tail}}};
}

bool ShareCorners(const ScreenClip& a, const ScreenClip& b)
{
    return a.Radius == b.Radius && a.Rounded == b.Rounded;
}

} // namespace

AreaPainter::AreaPainter(QImage& target, const DrawList& list, Stamps& stamps)
    : Target_(target), List_(list), Stamps_(stamps), Painter_(&target)
{
}

void AreaPainter::Paint(const Rect& area)
{
    Area_ = InImage(area);
    Local_.reset();
    const auto& items = List_.Items;
    const auto cover =
        std::find_if(items.rbegin(), items.rend(), [&](const DrawItem& item) { return item.Covers(area); });
    if (cover == items.rend())
        Painter_.fillRect(InImage(area), ToQt(List_.Background.WithAlpha(1)));

    // The items of a round clip are painted square and then rounded off together. Clipped one by one, each would
    // leave a fringe of its colour along the curve.
    ScreenClip clip;
    Corners corners;
    for (auto item = cover == items.rend() ? items.begin() : cover.base() - 1; item != items.end(); ++item) {
        const Rect part = item->Bounds.Intersection(area);
        if (!ShareCorners(item->Clip, clip)) {
            RoundOff(clip, corners);
            clip = item->Clip;
            corners = SaveCorners(clip, area);
        }
        if (!part.IsEmpty())
            PaintItem(*item, part);
    }
    RoundOff(clip, corners);
    Local_.reset();
}

QPainter& AreaPainter::LocalPainter()
{
    if (!Local_) {
        const qsizetype line = Target_.bytesPerLine();
        uchar* first = Target_.bits() + Area_.y() * line + Area_.x() * qsizetype{Target_.depth() / 8};
        Local_.emplace(QImage(first, Area_.width(), Area_.height(), line, Target_.format()));
    }
    return Local_->Painter;
}

AreaPainter::Corners AreaPainter::SaveCorners(const ScreenClip& clip, const Rect& area) const
{
    Corners corners;
    if (clip.Radius <= 0)
        return corners;
    // On an odd side the two corners of a disc would share the middle pixel, so the far one gives way.
    const Rect& box = clip.Rounded;
    const float near = std::ceil(clip.Radius);
    const Vec2 far{std::min(near, box.width - near), std::min(near, box.height - near)};
    for (const auto& [x, width] : {std::pair{box.x, near}, {box.Max().x - far.x, far.x}}) {
        for (const auto& [y, height] : {std::pair{box.y, near}, {box.Max().y - far.y, far.y}}) {
            if (const QRect part = InImage(Rect{x, y, width, height}.Intersection(area)); !part.isEmpty())
                corners.push_back(
                    {Target_.copy(part).convertedTo(QImage::Format_ARGB32_Premultiplied), part.topLeft()});
        }
    }
    return corners;
}

void AreaPainter::RoundOff(const ScreenClip& clip, Corners& corners)
{
    for (auto& [pixels, position] : corners) {
        QPainter eraser(&pixels);
        eraser.setRenderHint(QPainter::Antialiasing);
        eraser.setCompositionMode(QPainter::CompositionMode_DestinationOut);
        eraser.fillPath(RoundedBox(InImage(clip.Rounded).translated(-position), clip.Radius), Qt::black);
        eraser.end();
        Painter_.drawImage(position, pixels);
    }
}

void AreaPainter::PaintItem(const DrawItem& item, const Rect& area)
{
    const QRect part = InImage(area);
    Painter_.setOpacity(item.Opacity);
    if (item.Look.IsPlainBox() && KeepsAxes(item.ToScreen)) {
        Painter_.fillRect(part, ToQt(item.Look.Tint));
    } else if (IsFilledDirectly(item)) {
        if (item.Look.Shadow) {
            Painter_.save();
            Painter_.setClipRect(part);
            PaintBoxShadow(item);
            Painter_.restore();
        }
        // A gradient is looked up from each pixel's place, which the area's offset could round another way.
        const bool local = !item.Look.Gradient;
        const QPoint offset = local ? Area_.topLeft() : QPoint();
        QPainter& painter = local ? LocalPainter() : Painter_;
        painter.save();
        painter.setOpacity(item.Opacity);
        painter.setClipRect(part.translated(-offset));
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setTransform(ToImage(item.ToScreen, List_.Screen.height) *
                             QTransform::fromTranslate(-offset.x(), -offset.y()));
        PaintOutlines(painter, item.Look);
        painter.restore();
    } else {
        const Stamp stamp = Stamps_.Of(item);
        Painter_.drawImage(part.topLeft(), stamp.Pixels, part.translated(-stamp.Position));
    }
    Painter_.setOpacity(1);
}

/// Blurs the shadow of the smallest box with the same corners, once, and stretches it.
void AreaPainter::PaintBoxShadow(const DrawItem& item)
{
    const Figure::DropShadow& shadow = *item.Look.Shadow;
    const BoxFigure& box = std::get<BoxFigure>(item.Look.Content);
    const Rect cast = SnapEdges((Affine{.Origin = shadow.Offset} * item.ToScreen).MapBounds(item.Look.Box()));
    const float radius = std::round(std::min(box.Radius, std::min(cast.width, cast.height) / 2));
    const int reach = shadow.Reach();
    const float least = 2 * (radius + static_cast<float>(reach)) + 1;
    const Vec2 size{std::min(cast.width, least), std::min(cast.height, least)};
    const QImage sample = Stamps_.ShadowOf(
        {.Content = BoxFigure{radius, box.Corners}, .Size = size, .Shadow = {{shadow.Tint, {}, shadow.Softness}}});

    const QRect whole = InImage(cast).adjusted(-reach, -reach, reach, reach);
    for (const Slice& row : Slices(sample.height(), whole.y(), whole.height())) {
        for (const Slice& column : Slices(sample.width(), whole.x(), whole.width())) {
            const QRect from(column.From, row.From, column.FromLength, row.FromLength);
            const QRect to(column.To, row.To, column.ToLength, row.ToLength);
            if (from.size() == QSize(1, 1))
                Painter_.fillRect(to, sample.pixelColor(from.topLeft()));
            else if (!from.isEmpty())
                Painter_.drawImage(to, sample, from);
        }
    }
}

QRect AreaPainter::InImage(const Rect& rect) const
{
    return ToImage(rect, List_.Screen.height);
}

} // namespace Platform
