// Bytes as text and text as bytes. Byte strings are `std::string` throughout.

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

inline namespace Engine {

/// The standard alphabet, padded.
std::string ToBase64(std::string_view bytes);
/// Skips white space. None for any other foreign character, and for wrong padding.
std::optional<std::string> FromBase64(std::string_view text);

/// Two lower-case digits a byte.
std::string ToHex(std::string_view bytes);

/// A GUID of version 4, which takes all but six of these random bits.
std::string FormatGuid(uint64_t high, uint64_t low);

/// Escapes all but the unreserved characters of RFC 3986, so the result is safe in any part of a URL.
std::string PercentEncode(std::string_view text);

inline constexpr char32_t ReplacementCharacter = 0xFFFD;

/// Takes the first character off `text`, which must not be empty. A malformed byte reads as `ReplacementCharacter`.
char32_t TakeCodePoint(std::string_view& text);
void AppendUtf8(std::string& text, char32_t codePoint);
size_t CountCodePoints(std::string_view text);

/// The CRC-32 of zip and PNG.
constexpr uint32_t Crc32(std::string_view bytes)
{
    uint32_t crc = ~0u;
    for (const char byte : bytes) {
        crc ^= static_cast<uint8_t>(byte);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (crc & 1 ? 0xEDB88320u : 0u);
    }
    return ~crc;
}

} // namespace Engine
