/*
 * Splits text into spans of one colour by eating it from the front: TakeTag removes a tag and
 * updates a stack of colours, and anything else goes to the span of the colour on top.
 */
#include "engine/render/color_tags.h"

#include "engine/data/strings.h"

inline namespace Engine {
namespace {

constexpr std::string_view Opening = "<color=";
constexpr std::string_view Closing = "</color>";

bool StartsWith(std::string_view text, std::string_view tag)
{
    return EqualsIgnoringCase(text.substr(0, tag.size()), tag);
}

/// Takes a tag off the front of `text` and applies it to the stack of colours. Answers whether there was one.
bool TakeTag(std::string_view& text, std::vector<Color>& tints)
{
    if (StartsWith(text, Closing)) {
        // A closing tag with nothing open is still removed from the text.
        if (!tints.empty())
            tints.pop_back();
        text.remove_prefix(Closing.size());
        return true;
    }
    if (!StartsWith(text, Opening))
        return false;
    const size_t end = text.find('>');
    const std::optional<Color> tint = Color::Parse(text.substr(Opening.size(), end - Opening.size()));
    // Without a `>` or a readable colour `text` stays untouched, and the caller shows it as
    // written.
    if (!tint || end == std::string_view::npos)
        return false;
    tints.push_back(*tint);
    text.remove_prefix(end + 1);
    return true;
}

} // namespace

std::vector<TextSpan> ParseColorTags(std::string_view text)
{
    std::vector<TextSpan> spans;
    std::vector<Color> tints;
    while (!text.empty()) {
        if (TakeTag(text, tints))
            continue;
        const std::optional<Color> tint = tints.empty() ? std::nullopt : std::optional(tints.back());
        // Neighbouring pieces of one colour share a span.
        if (spans.empty() || spans.back().Tint != tint)
            spans.push_back({.Tint = tint});
        // Searching from 1 steps over a refused `<`, so each pass takes at least one character.
        const std::string_view piece = text.substr(0, text.find('<', 1));
        spans.back().Text += piece;
        text.remove_prefix(piece.size());
    }
    return spans;
}

} // namespace Engine
