// The radio's helpers: the unscrambler of stream addresses, and the API's forms of text and time.

#pragma once

#include "engine/data/enum_names.h"
#include "engine/data/ticks.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Quorrel::Tavlo {
namespace Utils {

/// Unscrambles a station's address by the scheme that the setting "radio_unscrambler" agrees with the server. Throws
/// `std::invalid_argument` when the address was not scrambled by it.
std::string DecodeUrl(std::string_view url, int32_t radioId);

/// Reads the bytes as ISO-8859-1. Throws `std::invalid_argument` for text that is not Base64.
std::string Base64Decode(std::string_view text);

/// The text in UTF-16, low byte first.
std::string GetBytes(std::string_view text);
/// The reverse. Throws `std::invalid_argument` for an odd number of bytes.
std::string GetString(std::string_view bytes);

/// Such as "2025-03-07T10:15:30Z".
std::string NowWithOffset();

/// Whole seconds since the API's own epoch, 1973-07-21 16:46:40 UTC.
int32_t GetUnixTimestamp();
/// The local time that many seconds after that epoch.
Ticks UnixTimeStampToDateTime(double seconds);

template <NamedEnum Enum>
std::string convertToString(Enum value)
{
    return NameOf(value);
}

} // namespace Utils

namespace Jni {

/// The result of a static Java method, or `defaultValue` on a device with no Java bridge. Neither host has one.
template <typename T>
T StaticCall(std::string_view /*methodName*/, T defaultValue, std::string_view /*androidJavaClass*/)
{
    return defaultValue;
}

} // namespace Jni
} // namespace Quorrel::Tavlo
