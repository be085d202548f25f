/*
 * Works out the room that a figure takes, first in its own space and then in whole screen pixels,
 * and tells plain boxes from the rest.
 */
#include "engine/render/figure.h"

#include "engine/render/pixel_grid.h"

inline namespace Engine {
namespace {

Rect Grown(const Rect& rect, float margin)
{
    return Rect::Between(rect.Min() - Vec2{margin, margin}, rect.Max() + Vec2{margin, margin});
}

} // namespace

Rect Figure::Box() const
{
    const auto* text = std::get_if<TextFigure>(&Content);
    if (!text)
        return Rect::Between({}, Size);
    return Rect::Between(text->Text->Ink.Min() * text->EmSize, text->Text->Ink.Max() * text->EmSize);
}

Rect Figure::PixelBounds(const Affine& transform) const
{
    // The painter may move a line of text to a whole pixel.
    const float slack = std::holds_alternative<TextFigure>(Content) ? 1 : 0;
    // The margin is added before the transform and so scales with it: text with an outline of 2
    // grows by 3 units.
    const Rect body = PixelsAround(transform.MapBounds(Grown(Box(), slack + (Outline ? Outline->Width : 0))));
    if (!Shadow)
        return body;
    // Offset and reach are screen pixels, so they apply after the transform. Softness 4 spreads
    // the shadow 12 pixels.
    const Rect cast = Rect::Between(body.Min() + Shadow->Offset, body.Max() + Shadow->Offset);
    return body.Union(Grown(cast, static_cast<float>(Shadow->Reach())));
}

bool Figure::IsPlainBox() const
{
    const auto* box = std::get_if<BoxFigure>(&Content);
    return box && box->Radius <= 0 && box->Border <= 0 && !Gradient && Fill == FillMode::None && !Outline && !Shadow;
}

} // namespace Engine
