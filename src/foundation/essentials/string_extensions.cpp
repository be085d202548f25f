/*
 * Filters text one code point at a time, so multi-byte characters are kept or dropped whole.
 */
#include "foundation/essentials/string_extensions.h"

#include "engine/data/encoding.h"

namespace Quorrel::Essentials::StringExtensions {
namespace {

bool IsWhitespace(char32_t character)
{
    // The literal is UTF-32, so \x85 is the code point U+0085, not a byte. U+200B fails both tests
    // and is kept.
    constexpr std::u32string_view Others = U"\t\n\v\f\r \x85\u00A0\u1680\u2028\u2029\u202F\u205F\u3000";
    return (character >= 0x2000 && character <= 0x200A) || Others.find(character) != Others.npos;
}

} // namespace

std::string RemoveWhitespace(std::string_view input)
{
    std::string result;
    while (!input.empty()) {
        if (const char32_t character = TakeCodePoint(input); !IsWhitespace(character))
            AppendUtf8(result, character);
    }
    return result;
}

} // namespace Quorrel::Essentials::StringExtensions
