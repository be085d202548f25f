/*
 * Fits root canvases to the display and holds the settings for sorting, scaling and fading. A
 * resize or a change of the scaler leads to FitDisplay, which asks the root's scaler for a factor
 * and then sizes and centres the canvas. Nested canvases take their scale and sorting layer from
 * the root, which is found by climbing the parents.
 */
#include "engine/render/canvas.h"

#include "engine/render/display.h"
#include "engine/render/redraw.h"

inline namespace Engine {

REGISTER_COMPONENT(Canvas);
REGISTER_COMPONENT(CanvasScaler);
REGISTER_COMPONENT(CanvasGroup);
REGISTER_COMPONENT(ClipRect);

void Canvas::Describe(Fields& fields)
{
    Sorting_.Describe(fields);
    fields("OverrideSorting", OverrideSorting_);
}

const Canvas& Canvas::Root() const
{
    // The search starts at the parent so that a canvas does not find itself.
    const Canvas* outer = Object().Parent() ? Object().Parent()->GetInParents<Canvas>() : nullptr;
    return outer ? outer->Root() : *this;
}

bool Canvas::IsRoot() const
{
    return &Root() == this;
}

float Canvas::ScaleFactor() const
{
    const CanvasScaler* scaler = Root().Object().Get<CanvasScaler>();
    return scaler ? scaler->ScaleFor(Display::Current().Size()) : 1;
}

Sorting Canvas::GetSorting() const
{
    // A layer set on a nested canvas does not show here; only its order counts.
    return {Root().Sorting_.Layer, Sorting_.Order};
}

void Canvas::SetSortingLayer(std::string_view name)
{
    SetAndRedraw(*this, Sorting_.Layer, SortingLayerId(name));
}

void Canvas::SetSortingOrder(int order)
{
    SetAndRedraw(*this, Sorting_.Order, order);
}

void Canvas::SetOverrideSorting(bool overrides)
{
    SetAndRedraw(*this, OverrideSorting_, overrides);
}

void Canvas::FitDisplay()
{
    if (!IsRoot())
        return;
    const Vec2 pixels = Display::Current().Size();
    const float scale = ScaleFactor();
    const Vec2 middle{0.5f, 0.5f};
    Placement& place = Place();
    place.SetAnchors(middle, middle);
    // With the pivot in the middle, the world position set below is that of the canvas's centre.
    place.SetPivot(middle);
    place.SetScale({scale, scale});
    place.SetWorldPosition(pixels / 2);
    // Dividing by the scale makes the scaled canvas cover the display exactly: 1080 by 1920 pixels
    // at scale 2 give 540 by 960 units.
    place.SetSize(pixels / scale);
}

void Canvas::OnCreated()
{
    // Nested canvases connect too, but FitDisplay checks for the root on each call and leaves them
    // alone.
    Display::Current().OnResized.Connect(*this, &Canvas::FitDisplay);
    FitDisplay();
}

void CanvasScaler::Describe(Fields& fields)
{
    fields("ReferenceResolution", ReferenceResolution_)("MatchWidthOrHeight", MatchWidthOrHeight_)("Expand", Expand_);
}

void CanvasScaler::SetReferenceResolution(Vec2 size)
{
    ReferenceResolution_ = size;
    Refit();
}

void CanvasScaler::SetMatchWidthOrHeight(float match)
{
    MatchWidthOrHeight_ = std::clamp(match, 0.0f, 1.0f);
    Refit();
}

float CanvasScaler::ScaleFor(Vec2 displaySize) const
{
    // A reference without area would mean dividing by zero, so it counts as no scaling.
    if (ReferenceResolution_.x <= 0 || ReferenceResolution_.y <= 0)
        return 1;
    const float byWidth = displaySize.x / ReferenceResolution_.x;
    const float byHeight = displaySize.y / ReferenceResolution_.y;
    // The smaller ratio never exceeds the mean below, so the match has no say here. A 1920 by 1080
    // display against 540 by 960 gives 3.56 and 1.125, hence 1.125.
    if (Expand_)
        return std::min(byWidth, byHeight);
    // A geometric mean, so that halfway, twice as wide and half as high comes out at 1.
    return std::pow(byWidth, 1 - MatchWidthOrHeight_) * std::pow(byHeight, MatchWidthOrHeight_);
}

void CanvasScaler::Refit()
{
    // Only a canvas on the same object is refitted.
    if (Canvas* canvas = Object().Get<Canvas>())
        canvas->FitDisplay();
}

void CanvasGroup::Describe(Fields& fields)
{
    fields("Alpha", Alpha_)("Interactable", Interactable)("BlocksTaps", BlocksTaps);
}

void CanvasGroup::SetAlpha(float alpha)
{
    // Values outside 0 to 1 are clamped before they are stored.
    SetAndRedraw(*this, Alpha_, std::clamp(alpha, 0.0f, 1.0f));
}

void CanvasGroup::SetDimming(float factor)
{
    SetAndRedraw(*this, Dimming_, factor);
}

} // namespace Engine
