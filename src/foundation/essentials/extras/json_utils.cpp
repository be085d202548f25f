/*
 * Spreads compact JSON over indented lines in a single pass, one character at a time. `FormatJson`
 * copies string contents as they stand and sends everything else through `LayOut`, which adjusts
 * the nesting depth that the two share.
 */
#include "foundation/essentials/extras/json_utils.h"

#include <stdexcept>

namespace Quorrel::Essentials::JSONUtils {
namespace {

std::string LineBreak(int depth)
{
    if (depth < 0)
        throw std::out_of_range("The JSON closes a bracket that it did not open");
    std::string text = "\n";
    while (depth-- > 0)
        text += INDENT_STRING;
    return text;
}

/// A character outside any string, with the white space that goes with it.
std::string LayOut(char character, int& depth)
{
    switch (character) {
    case '{':
    case '[': return character + LineBreak(++depth);
    case '}':
    case ']': return LineBreak(--depth) + character;
    case ',': return character + LineBreak(depth);
    case ':': return ": ";
    default: return {character};
    }
}

} // namespace

std::string FormatJson(std::string_view str)
{
    std::string text;
    int depth = 0;
    bool inString = false;
    bool escaped = false;
    for (const char character : str) {
        if (inString)
            text += character;
        else
            text += LayOut(character, depth);

        if (character == '"' && !escaped)
            inString = !inString;
        // A backslash escapes the next character only when it is not escaped itself. After two
        // backslashes a quote therefore ends the string; after one it does not.
        escaped = character == '\\' && !escaped;
    }
    return text;
}

} // namespace Quorrel::Essentials::JSONUtils
