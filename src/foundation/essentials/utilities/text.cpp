/*
 * Formats durations and dates as text and reshapes names, sentences and web addresses. Both
 * duration formatters first fold their value onto a 24-hour clock, and the limited one hands
 * anything from a minute up to the other. The two functions that deal with capitals break text
 * into whole UTF-8 characters, because a letter may take several bytes. No function keeps state
 * between calls.
 */
#include "foundation/essentials/utilities/text.h"

#include "engine/data/encoding.h"
#include "engine/data/strings.h"
#include "foundation/essentials/string_extensions.h"
#include "platform/locale.h"

#include <fmt/format.h>

#include <algorithm>
#include <vector>

namespace Brevanto::Utilities {
namespace {

/// What a clock shows that long after midnight.
Ticks OnAClock(TickSpan duration)
{
    // Clamping comes before the remainder, which would otherwise be negative for a negative
    // duration. 25 hours leave 1 hour, and exactly 24 hours leave midnight.
    return {std::max<int64_t>(duration.count(), 0) % Ticks::PerDay};
}

std::vector<std::string> Characters(std::string_view text)
{
    std::vector<std::string> characters;
    while (!text.empty())
        AppendUtf8(characters.emplace_back(), TakeCodePoint(text));
    return characters;
}

bool IsUpper(const std::string& character)
{
    // A character is upper case when lowering changes it, so digits, spaces and letters of scripts
    // without case do not count.
    return Platform::Locale::Current().InvariantCulture().ToLower(character) != character;
}

bool IsSpaceOrPunctuation(char c)
{
    // The bytes of a multi-byte UTF-8 character lie outside these ranges, so accented letters
    // survive, as do tabs and line breaks.
    return (c >= ' ' && c <= '/') || (c >= ':' && c <= '@') || (c >= '[' && c <= '`') || (c >= '{' && c <= '~');
}

} // namespace

std::string FormatTimeSpan(TickSpan duration, bool showSeconds)
{
    const Ticks clock = OnAClock(duration);
    const std::string text = fmt::format("{:02}:{:02}", clock.Hour(), clock.Minute());
    return showSeconds ? fmt::format("{}:{:02}", text, clock.Second()) : text;
}

std::string FormatTimeSpanLimited(TickSpan duration)
{
    const Ticks clock = OnAClock(duration);
    if (clock.Hour() == 0 && clock.Minute() == 0)
        return fmt::format("{:02}s", clock.Second());
    return FormatTimeSpan(duration, false);
}

std::string FormatDateTime(Ticks date)
{
    return fmt::format("{:02}/{:02}/{:04}", date.Day(), date.Month(), date.Year());
}

std::string CapitalizeWordsInString(std::string_view text)
{
    std::vector<std::string> words = Split(text, ' ');
    for (std::string& word : words) {
        std::vector<std::string> characters = Characters(word);
        if (characters.size() > 2) {
            characters.front() = Platform::CurrentCulture().ToUpper(characters.front());
            word = Join(characters, "");
        }
    }
    return Join(words, " ");
}

std::string AddSpacesToSentence(std::string_view text, bool preserveAcronyms)
{
    // Blank text ends here, so there is a first character to take below.
    if (Quorrel::Essentials::StringExtensions::RemoveWhitespace(text).empty())
        return "";

    const std::vector<std::string> characters = Characters(text);
    const auto startsWord = [&](size_t at) {
        if (!IsUpper(characters[at]))
            return false;
        if (!IsUpper(characters[at - 1]))
            return characters[at - 1] != " ";
        // In a run of capitals only one followed by a non-capital starts a word: in "HTMLParser"
        // the "P" does, since "a" follows, while the "M" does not.
        return preserveAcronyms && at + 1 < characters.size() && !IsUpper(characters[at + 1]);
    };

    std::string sentence = characters.front();
    for (size_t at = 1; at < characters.size(); ++at)
        sentence.append(startsWord(at) ? " " : "").append(characters[at]);
    return sentence;
}

std::string RemoveSpacesAndSpecialCharacters(std::string_view text)
{
    std::string result(text);
    std::erase_if(result, IsSpaceOrPunctuation);
    return result;
}

std::string GetStringAfterChar(std::string_view text, char delimiter)
{
    // Only the first delimiter counts: "a=b=c" cut at '=' gives "b=c".
    const size_t at = text.find(delimiter);
    return std::string(at == std::string_view::npos ? text : text.substr(at + 1));
}

std::string SmartEscapeURL(std::string_view url)
{
    const std::vector<std::string> parts = Split(url, '?');
    if (parts.size() == 1)
        return parts[0];

    std::vector<std::string> pairs;
    // Splitting comes before encoding, so the separators themselves stay as they are.
    // "p?a=1&b&c=2" becomes "p?a=1&c=2".
    for (const std::string& piece : Split(parts[1], '&')) {
        if (const std::vector<std::string> sides = Split(piece, '='); sides.size() == 2)
            pairs.push_back(PercentEncode(sides[0]) + "=" + PercentEncode(sides[1]));
    }
    return parts[0] + "?" + Join(pairs, "&");
}

} // namespace Brevanto::Utilities
