// Canvases: the roots and the sorting units of the interface.

#pragma once

#include "engine/core/geometry.h"
#include "engine/render/sorting.h"
#include "engine/scene/component.h"

inline namespace Engine {

/// What lies under a canvas is drawn in tree order. The outermost canvas covers the display and makes world space
/// screen pixels for its tree. A nested one is sorted on its own when it overrides sorting, in its root's layer. A
/// disabled canvas draws nothing and takes no taps. Authored: `SortingLayer`, `SortingOrder`, `OverrideSorting`.
class Canvas final : public Component {
public:
    void Describe(Fields& fields) override;

    bool IsRoot() const;
    /// Screen pixels to one canvas unit.
    float ScaleFactor() const;

    Sorting GetSorting() const;
    void SetSortingLayer(std::string_view name);
    void SetSortingOrder(int order);
    bool OverridesSorting() const { return OverrideSorting_; }
    void SetOverrideSorting(bool overrides);

    /// Sizes and places a root canvas over the display. It does so itself when the display or its scaler changes.
    void FitDisplay();

private:
    void OnCreated() override;
    const Canvas& Root() const;

    Sorting Sorting_;
    bool OverrideSorting_ = false;
};

/// Scales a root canvas with the display. Authored: `ReferenceResolution`, `MatchWidthOrHeight`, `Expand`.
class CanvasScaler final : public Component {
public:
    void Describe(Fields& fields) override;

    Vec2 ReferenceResolution() const { return ReferenceResolution_; }
    void SetReferenceResolution(Vec2 size);
    /// 0 keeps the reference width, 1 the reference height. With `Expand` (on unless set) the scale is then lowered
    /// until the whole reference fits, so that the canvas is never smaller than it either way.
    void SetMatchWidthOrHeight(float match);
    float ScaleFor(Vec2 displaySize) const;

private:
    void OnEnabled() override { Refit(); }
    void Refit();

    Vec2 ReferenceResolution_{540, 960};
    float MatchWidthOrHeight_ = 0;
    bool Expand_ = true;
};

/// Fades, disables or lets taps through everything below it, in the world as well as on a canvas.
/// Authored: `Alpha`, `Interactable`, `BlocksTaps`.
class CanvasGroup final : public Component {
public:
    void Describe(Fields& fields) override;

    float Alpha() const { return Alpha_; }
    void SetAlpha(float alpha);

    /// A further factor on the alpha. It is for the look of a control, so that it never fights an animation.
    void SetDimming(float factor);
    /// What is drawn with.
    float Opacity() const { return Alpha_ * Dimming_; }

    /// Off, controls below still stop a tap but do not act on it.
    bool Interactable = true;
    /// Off, taps go through to what lies behind.
    bool BlocksTaps = true;

private:
    float Alpha_ = 1;
    float Dimming_ = 1;
};

/// Cuts the drawing and the taps of its descendants to its rectangle. Authored: `Radius` of the corners.
class ClipRect final : public Component {
public:
    void Describe(Fields& fields) override { fields("Radius", Radius_); }

    float Radius() const { return Radius_; }

private:
    float Radius_ = 0;
};

} // namespace Engine
