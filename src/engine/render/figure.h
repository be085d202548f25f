// What a graphic looks like, apart from where it is. Equal figures paint equal pixels, so painters cache by them.

#pragma once

#include "engine/render/label.h"
#include "engine/render/mesh.h"
#include "engine/render/sprite.h"

#include <memory>
#include <optional>
#include <variant>

inline namespace Engine {

struct BoxFigure {
    float Radius = 0;
    RoundedCorners Corners = RoundedCorners::All;
    /// 0 fills the box.
    float Border = 0;

    bool operator==(const BoxFigure&) const = default;
};

/// The origin of its space is the left end of the first baseline.
struct TextFigure {
    std::shared_ptr<const ShapedText> Text;
    float EmSize = 0;

    bool operator==(const TextFigure&) const = default;
};

/// A figure's space is in pixels with y up, and it fills the box from the origin to `Size`.
struct Figure {
    struct Stroke {
        Color Tint;
        float Width = 0;

        bool operator==(const Stroke&) const = default;
    };

    struct DropShadow {
        Color Tint;
        /// Whole pixels of the screen.
        Vec2 Offset;
        /// About the standard deviation of the blur.
        int Softness = 0;

        /// How far it spreads beyond the shape that casts it.
        int Reach() const { return 3 * Softness; }
        bool operator==(const DropShadow&) const = default;
    };

    std::variant<BoxFigure, Asset<Mesh>, Sprite, TextFigure> Content;
    Vec2 Size;
    /// Opaque: the graphic's alpha is part of the item's opacity, so that a fade leaves the figure as it is.
    Color Tint;
    /// Stands in for the tint.
    std::optional<TextGradient> Gradient;
    FillMode Fill = FillMode::None;
    float FillAmount = 1;
    /// Around the outside. Pictures have none.
    std::optional<Stroke> Outline;
    std::optional<DropShadow> Shadow;

    /// Around its content; for a text, around the glyphs.
    Rect Box() const;
    /// The box around all that it paints under this transform, shadow included, in whole pixels.
    Rect PixelBounds(const Affine& transform) const;
    /// A rectangle in one flat colour, with nothing around it.
    bool IsPlainBox() const;

    bool operator==(const Figure&) const = default;
};

} // namespace Engine
