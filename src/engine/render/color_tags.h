// The colour tags that a label's text may hold.

#pragma once

#include "engine/core/color.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

inline namespace Engine {

struct TextSpan {
    std::string Text;
    /// None for the label's own colour.
    std::optional<Color> Tint;
};

/// Cuts the text at `<color=#RRGGBB>` and `</color>`, which may nest and be in any letter case. Whatever else looks
/// like a tag is text.
std::vector<TextSpan> ParseColorTags(std::string_view text);

} // namespace Engine
