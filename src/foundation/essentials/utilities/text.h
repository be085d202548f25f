// Times and dates as text, and the tidying of text.

#pragma once

#include "engine/data/ticks.h"

#include <string>
#include <string_view>

namespace Brevanto::Utilities {

/// "01:02" or "01:02:03". Whole days are dropped, and a negative duration counts as zero.
std::string FormatTimeSpan(TickSpan duration, bool showSeconds);

/// The same without seconds, but "07s" under a minute.
std::string FormatTimeSpanLimited(TickSpan duration);

/// "05/03/2024" for the fifth of March.
std::string FormatDateTime(Ticks date);

/// Words of one or two characters keep their case.
std::string CapitalizeWordsInString(std::string_view text);

/// "HTMLParserTest" gives "HTMLParser Test", and "HTML Parser Test" with `preserveAcronyms`.
std::string AddSpacesToSentence(std::string_view text, bool preserveAcronyms);

/// Removes spaces and ASCII punctuation.
std::string RemoveSpacesAndSpecialCharacters(std::string_view text);

/// The whole text when the delimiter does not occur.
std::string GetStringAfterChar(std::string_view text, char delimiter);

/// Escapes the names and values of the query, and drops from it whatever is not one name with one value.
std::string SmartEscapeURL(std::string_view url);

} // namespace Brevanto::Utilities
