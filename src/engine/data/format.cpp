/*
 * Fills numbered places such as "{0}" or "{0:0.00}" in a pattern with prepared arguments.
 * `FormatList` scans the pattern, `FillPlace` picks the argument, and `FormatArg::Text` applies
 * the optional number picture. A place that cannot be filled stays in the output as written, so a
 * bad pattern does not throw.
 */
#include "engine/data/format.h"

#include "engine/data/strings.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

inline namespace Engine {
namespace {

// Also bounds the power of ten by which a number is scaled.
constexpr size_t LongestPicture = 32;

size_t CountZeros(std::string_view picture)
{
    return static_cast<size_t>(std::ranges::count(picture, '0'));
}

/// `place` is what stands between the braces.
std::optional<std::string> FillPlace(std::string_view place, std::span<const FormatArg> args)
{
    const size_t colon = place.find(':');
    // Without a colon, `substr` takes the whole place as the index.
    const std::optional<size_t> index = ParseNumber<size_t>(place.substr(0, colon));
    if (!index || *index >= args.size())
        return std::nullopt;
    return colon == std::string_view::npos ? args[*index].Text() : args[*index].Text(place.substr(colon + 1));
}

} // namespace

// Formatted as a float, so that 0.1f reads "0.1" and not the longer digits of its double value.
FormatArg::FormatArg(float number) : Text_(fmt::format("{}", number)), Number_(number) {}

FormatArg::FormatArg(double number) : Text_(fmt::format("{}", number)), Number_(number) {}

std::string FormatArg::Text(std::string_view picture) const
{
    const bool isPicture = !picture.empty() && picture.size() <= LongestPicture &&
                           picture.find_first_not_of("0#.") == std::string_view::npos;
    // Text arguments, infinities and NaN ignore the picture.
    if (!isPicture || !Number_ || !std::isfinite(*Number_))
        return Text_;

    const std::string_view wholePicture = picture.substr(0, picture.find('.'));
    const std::string_view fractionPicture = picture.substr(std::min(wholePicture.size() + 1, picture.size()));

    // Halves round away from zero, as people expect; printing alone would round them to even.
    const long double scale = std::pow(10.0L, fractionPicture.size());
    // The number becomes a count of its smallest shown unit: 2.5 with "0.00" gives 250, later
    // split into "2" and "50".
    const long double units = std::round(std::abs(*Number_) * scale);
    std::string digits = std::to_string(units);
    // `to_string` adds a decimal part; cutting at the first non-digit works whatever separator the
    // locale uses.
    digits.erase(digits.find_first_not_of("0123456789"));
    // Zeros in front secure the required whole digits and enough digits to split off the fraction:
    // 0.05 with "0.00" goes from "5" to "005".
    if (const size_t width = CountZeros(wholePicture) + fractionPicture.size(); digits.size() < width)
        digits.insert(0, width - digits.size(), '0');

    std::string fraction = digits.substr(digits.size() - fractionPicture.size());
    digits.resize(digits.size() - fraction.size());
    // Each '#' in the fraction allows one trailing zero to go: 1.5 with "0.0##" turns "500" into
    // "5".
    while (fraction.size() > CountZeros(fractionPicture) && fraction.ends_with('0'))
        fraction.pop_back();
    // The test on `units` avoids "-0.00" for a number such as -0.004.
    return fmt::format("{}{}{}{}", *Number_ < 0 && units > 0 ? "-" : "", digits, fraction.empty() ? "" : ".", fraction);
}

std::string FormatList(std::string_view pattern, std::span<const FormatArg> args)
{
    std::string text;
    while (!pattern.empty()) {
        if (pattern.starts_with("{{") || pattern.starts_with("}}")) {
            // Drops the first of the doubled braces; the second is copied below as plain text.
            pattern.remove_prefix(1);
        } else if (const size_t close = pattern.starts_with('{') ? pattern.find('}') : std::string_view::npos;
                   close != std::string_view::npos) {
            if (const auto filled = FillPlace(pattern.substr(1, close - 1), args)) {
                text += *filled;
                pattern.remove_prefix(close + 1);
                continue;
            }
        }
        // An unfilled '{' is copied alone, and scanning goes on right behind it.
        text += pattern.front();
        pattern.remove_prefix(1);
    }
    return text;
}

} // namespace Engine
