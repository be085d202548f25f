/*
 * Converts colours to and from hexadecimal codes, and gives Fields the code when authored and a
 * record of four channels otherwise.
 */
#include "engine/core/color.h"

#include "engine/data/number_list.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>

inline namespace Engine {

std::optional<Color> Color::Parse(std::string_view text)
{
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9))
        return std::nullopt;
    uint32_t bits = 0;
    const char* end = text.data() + text.size();
    // Parsing stops at the first character that is no hex digit, so "#12G456" ends early and is
    // refused. Eight digits just fill the 32 bits.
    if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end)
        return std::nullopt;
    // Makes room for an opaque alpha: "#FF8000" becomes 0xFF8000FF.
    if (text.size() == 7)
        bits = bits << 8 | 0xFF;
    const auto channel = [bits](int shift) { return static_cast<float>(bits >> shift & 0xFF) / 255; };
    return Color{channel(24), channel(16), channel(8), channel(0)};
}

std::string Color::ToCode() const
{
    // Clamped first, so that a channel cannot outgrow two digits, then rounded: 0.5 gives 127.5,
    // then 128, "80".
    const auto byte = [](float channel) { return std::lround(std::clamp(channel, 0.0f, 1.0f) * 255); };
    return fmt::format("#{:02X}{:02X}{:02X}", byte(r), byte(g), byte(b));
}

void Visit(Fields& fields, Color& value)
{
    if (!fields.IsAuthored())
        return VisitNumberRecord(fields, {{"r", &value.r}, {"g", &value.g}, {"b", &value.b}, {"a", &value.a}});
    std::string code;
    fields.Scalar(code);
    const std::optional<Color> color = Color::Parse(code);
    if (!color)
        fields.Fail(fmt::format("\"{}\" is not a colour", code));
    value = *color;
}

} // namespace Engine
