/*
 * Spells texts and numbers as JSON at the end of the caller's string. Text is copied in runs of
 * plain ASCII, and whatever interrupts a run is decoded as one code point, then escaped or encoded
 * again. Numbers go through `to_chars`, which ignores the locale.
 */
#include "engine/data/json_text.h"

#include "engine/data/encoding.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iterator>

inline namespace Engine {
namespace {

bool IsPlain(char character)
{
    // `char` may be signed, and bytes from 0x80 up would then compare as negative.
    const auto byte = static_cast<uint8_t>(character);
    return byte >= 0x20 && byte < 0x80 && byte != '"' && byte != '\\';
}

void AppendSpecial(std::string& out, char32_t codePoint)
{
    switch (codePoint) {
    case '"': out += "\\\""; break;
    case '\\': out += "\\\\"; break;
    case '\n': out += "\\n"; break;
    case '\r': out += "\\r"; break;
    case '\t': out += "\\t"; break;
    default:
        if (codePoint < 0x20)
            out.append("\\u00").append(ToHex(std::string(1, static_cast<char>(codePoint))));
        else
            AppendUtf8(out, codePoint);
    }
}

template <typename Number>
void AppendDigits(std::string& out, Number number)
{
    // Enough for the longest shortest-form double, such as "-1.7976931348623157e+308" with 24
    // characters.
    char digits[32];
    const char* const end = std::to_chars(std::begin(digits), std::end(digits), number).ptr;
    out.append(digits, static_cast<size_t>(end - digits));
}

template <typename Real>
void AppendReal(std::string& out, Real number)
{
    if (!std::isfinite(number)) {
        out += "null";
        return;
    }
    const size_t start = out.size();
    AppendDigits(out, number);
    // The search begins at this number, as earlier text may hold a point. 5 becomes "5.0" and so
    // stays a real when read back, while "1e+20" is left alone.
    if (out.find_first_of(".e", start) == std::string::npos)
        out += ".0";
}

} // namespace

void AppendJsonText(std::string& out, std::string_view text)
{
    out += '"';
    while (!text.empty()) {
        const auto plain = static_cast<size_t>(std::ranges::find_if_not(text, IsPlain) - text.begin());
        out.append(text.data(), plain);
        text.remove_prefix(plain);
        if (!text.empty())
            AppendSpecial(out, TakeCodePoint(text));
    }
    out += '"';
}

void AppendJsonNumber(std::string& out, int64_t number)
{
    AppendDigits(out, number);
}

void AppendJsonNumber(std::string& out, float number)
{
    AppendReal(out, number);
}

void AppendJsonNumber(std::string& out, double number)
{
    AppendReal(out, number);
}

} // namespace Engine
