// Patterns with numbered places, as translators and remote configuration write them: "{0}m {1:00}s".

#pragma once

#include "engine/data/enum_names.h"

#include <array>
#include <concepts>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

inline namespace Engine {

/// One value for a pattern. It owns its text, so it can be kept and formatted again in another language.
class FormatArg {
public:
    FormatArg(std::string text) : Text_(std::move(text)) {}
    FormatArg(std::string_view text) : Text_(text) {}
    FormatArg(const char* text) : Text_(text) {}
    FormatArg(char character) : Text_(1, character) {}
    FormatArg(bool flag) : Text_(flag ? "True" : "False") {}
    FormatArg(float number);
    FormatArg(double number);

    template <std::integral T>
    FormatArg(T number) : Text_(std::to_string(number)), Number_(static_cast<double>(number))
    {
    }

    template <NamedEnum Enum>
    FormatArg(Enum member) : Text_(NameOf(member))
    {
    }

    /// The value as a place with no picture shows it.
    const std::string& Text() const { return Text_; }

    /// In a picture, "0" is a digit that always shows and "#" one that shows when it is not zero: "00", "0.0#".
    /// A picture of any other form, or one given to a text, is ignored.
    std::string Text(std::string_view picture) const;

    bool operator==(const FormatArg&) const = default;

private:
    std::string Text_;
    std::optional<double> Number_;
};

/// "{{" and "}}" are braces. Patterns come from content, so a bad one is no error: a place that is malformed or has no
/// value stays as it is written.
std::string FormatList(std::string_view pattern, std::span<const FormatArg> args);

template <typename... Args>
std::string Format(std::string_view pattern, const Args&... args)
{
    return FormatList(pattern, std::array<FormatArg, sizeof...(Args)>{FormatArg(args)...});
}

} // namespace Engine
