// How legible one colour is on another, by the sRGB luminance ratio: 4.5 is the least that body text may have.

#pragma once

#include "engine/core/color.h"

#include <algorithm>
#include <cmath>

inline float RelativeLuminance(Color color)
{
    const auto linear = [](float c) { return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f); };
    return 0.2126f * linear(color.r) + 0.7152f * linear(color.g) + 0.0722f * linear(color.b);
}

inline float Contrast(Color a, Color b)
{
    const auto [darker, lighter] = std::minmax({RelativeLuminance(a), RelativeLuminance(b)});
    return (lighter + 0.05f) / (darker + 0.05f);
}
