// Shaped text as the typesetter hands it to the painter.

#pragma once

#include "engine/render/typesetter.h"

#include <QPainterPath>

#include <optional>
#include <vector>

namespace Platform {

struct GlyphLines final : ShapedText {
    /// All text is shaped unhinted at this one size and then scaled, so lines break alike on every display and Qt
    /// keeps one instance of each font. From 64 up Qt would not thicken a font that has no bold face.
    static constexpr int EmPixels = 60;

    /// Lengths are in pixels at that size, with y down.
    struct Glyph {
        /// Shared with every other use of the glyph.
        QPainterPath Outline;
        /// From the left of the text, and from its line's baseline.
        QPointF Position;
    };

    struct Run {
        std::vector<Glyph> Glyphs;
        /// Below the first.
        qreal Baseline = 0;
        /// From a colour tag.
        std::optional<Color> Tint;
    };

    std::vector<Run> Runs;
};

} // namespace Platform
