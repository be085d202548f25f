// Helpers for UTF-8 text.

#pragma once

#include <string>
#include <string_view>

namespace Quorrel::Essentials::StringExtensions {

/// Removes every character with Unicode's White_Space property.
std::string RemoveWhitespace(std::string_view input);

} // namespace Quorrel::Essentials::StringExtensions
