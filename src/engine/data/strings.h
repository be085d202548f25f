// Everyday operations on text that the standard library lacks. Casing here is ASCII only, for keys and codes.

#pragma once

#include <charconv>
#include <cmath>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

inline namespace Engine {

/// Without the white space at either end.
std::string_view Trim(std::string_view text);

/// Empty parts are kept, so there is always one more part than there are separators.
std::vector<std::string> Split(std::string_view text, char separator);
std::string Join(std::span<const std::string> parts, std::string_view separator);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

std::string AsciiUpper(std::string_view text);
std::string AsciiLower(std::string_view text);
bool EqualsIgnoringCase(std::string_view a, std::string_view b);

/// The whole text as a decimal number that fits `T`. White space around it and a plus sign are allowed.
template <typename T>
std::optional<T> ParseNumber(std::string_view text)
{
    text = Trim(text);
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);
    T value{};
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // `from_chars` accepts "inf" and "nan".
    return error == std::errc{} && stop == end && std::isfinite(value) ? std::optional(value) : std::nullopt;
}

} // namespace Engine
