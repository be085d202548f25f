/*
 * Trims, splits, joins, replaces and changes case, working on bytes. Trimming returns a view into
 * the caller's text, which must outlive it; the other operations that yield text return copies.
 */
#include "engine/data/strings.h"

#include <algorithm>

inline namespace Engine {
namespace {

char Upper(char letter)
{
    // Bytes outside a to z pass through, so multi-byte UTF-8 characters stay whole.
    return letter >= 'a' && letter <= 'z' ? static_cast<char>(letter - 'a' + 'A') : letter;
}

char Lower(char letter)
{
    return letter >= 'A' && letter <= 'Z' ? static_cast<char>(letter - 'A' + 'a') : letter;
}

} // namespace

std::string_view Trim(std::string_view text)
{
    constexpr std::string_view Blanks = " \t\n\v\f\r";
    const size_t first = text.find_first_not_of(Blanks);
    // An all-blank text gives an empty view at its own end, so the pointer still lies within the
    // caller's text.
    if (first == std::string_view::npos)
        return text.substr(text.size());
    return text.substr(first, text.find_last_not_of(Blanks) - first + 1);
}

std::vector<std::string> Split(std::string_view text, char separator)
{
    std::vector<std::string> parts;
    // "a,,b" gives "a", "" and "b"; an empty text gives one empty part.
    for (size_t at = text.find(separator); at != std::string_view::npos; at = text.find(separator)) {
        parts.emplace_back(text.substr(0, at));
        text.remove_prefix(at + 1);
    }
    parts.emplace_back(text);
    return parts;
}

std::string Join(std::span<const std::string> parts, std::string_view separator)
{
    std::string text;
    for (size_t index = 0; index < parts.size(); ++index)
        text.append(index == 0 ? "" : separator).append(parts[index]);
    return text;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to)
{
    std::string result;
    // An empty `from` would match at 0 forever, so it leaves the text unchanged. Replacements are
    // never searched again: "a" to "aa" ends.
    for (size_t at = text.find(from); !from.empty() && at != std::string_view::npos; at = text.find(from)) {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

std::string AsciiUpper(std::string_view text)
{
    std::string result(text);
    std::ranges::transform(result, result.begin(), Upper);
    return result;
}

std::string AsciiLower(std::string_view text)
{
    std::string result(text);
    std::ranges::transform(result, result.begin(), Lower);
    return result;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b)
{
    return std::ranges::equal(a, b, {}, Lower, Lower);
}

} // namespace Engine
