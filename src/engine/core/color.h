// Colours, as four channels from 0 to 1 in sRGB. Alpha is not premultiplied.

#pragma once

#include "engine/data/fields.h"

#include <optional>
#include <string>
#include <string_view>

inline namespace Engine {

struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    /// Reads "#RRGGBB" or "#RRGGBBAA", in any letter case.
    static std::optional<Color> Parse(std::string_view text);
    /// "#RRGGBB", in capitals.
    std::string ToCode() const;

    Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    bool operator==(const Color&) const = default;
    friend Color operator+(Color x, Color y) { return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a}; }
    friend Color operator-(Color x, Color y) { return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a}; }
    friend Color operator*(Color x, Color y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }
    friend Color operator*(Color x, float factor) { return x * Color{factor, factor, factor, factor}; }
};

/// Authored as its code; stored as a record.
void Visit(Fields& fields, Color& value);

} // namespace Engine
