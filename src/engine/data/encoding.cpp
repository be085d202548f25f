/*
 * Converts between raw bytes and Base64, hexadecimal, GUID, percent-escaped and UTF-8 text. The
 * Base64 functions move bits through a small accumulator and share one digit alphabet, from which
 * the decoding table is derived at compile time. The UTF-8 functions share the same length and
 * validity rules, so what one appends the other can take back. Malformed Base64 gives no result,
 * whereas malformed UTF-8 gives replacement characters and decoding goes on.
 */
#include "engine/data/encoding.h"

#include <fmt/format.h>

#include <array>
#include <bit>
#include <iterator>

inline namespace Engine {
namespace {

constexpr std::string_view Base64Digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// The markers are negative so that they cannot collide with digit values 0 to 63, and one `value <
// 0` test rejects what was not handled before it.
constexpr int8_t Foreign = -1;
constexpr int8_t Blank = -2;
constexpr int8_t Padding = -3;

constexpr std::array<int8_t, 256> Base64Values = [] {
    std::array<int8_t, 256> values{};
    values.fill(Foreign);
    for (size_t digit = 0; digit < Base64Digits.size(); ++digit)
        values[static_cast<uint8_t>(Base64Digits[digit])] = static_cast<int8_t>(digit);
    values[' '] = values['\t'] = values['\r'] = values['\n'] = Blank;
    values['='] = Padding;
    return values;
}();

bool IsUnreserved(char c)
{
    // Explicit ASCII ranges keep the answer independent of the locale.
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
           c == '_' || c == '~';
}

bool IsScalarValue(char32_t codePoint)
{
    // 0xD800 to 0xDFFF are the UTF-16 surrogates, which are not characters by themselves.
    return codePoint <= 0x10FFFF && (codePoint < 0xD800 || codePoint > 0xDFFF);
}

int Utf8Length(char32_t codePoint)
{
    return codePoint < 0x80 ? 1 : codePoint < 0x800 ? 2 : codePoint < 0x10000 ? 3 : 4;
}

} // namespace

std::string ToBase64(std::string_view bytes)
{
    // Each started group of three bytes takes four characters. Filling with '=' up front means
    // that the unwritten tail is already the padding.
    std::string text((bytes.size() + 2) / 3 * 4, '=');
    char* out = text.data();
    uint32_t bits = 0;
    int count = 0;
    for (const char byte : bytes) {
        // Old bits fall off the top harmlessly, since only the low `count` bits are still to be
        // written.
        bits = bits << 8 | static_cast<uint8_t>(byte);
        for (count += 8; count >= 6; count -= 6)
            *out++ = Base64Digits[bits >> (count - 6) & 63];
    }
    // Two or four bits may be left, and zeros fill them up to a digit. The byte 0x4D writes 19
    // ('T') and leaves the bits 01, which become 16 ('Q'), so the text is "TQ==".
    if (count > 0)
        *out = Base64Digits[bits << (6 - count) & 63];
    return text;
}

std::optional<std::string> FromBase64(std::string_view text)
{
    // An upper bound, as blanks and padding yield no bytes; the resize at the end cuts it to what
    // was written.
    std::string bytes(text.size() * 3 / 4, '\0');
    char* out = bytes.data();
    uint32_t bits = 0;
    int count = 0;
    int padding = 0;
    for (const char character : text) {
        const int8_t value = Base64Values[static_cast<uint8_t>(character)];
        if (value == Blank)
            continue;
        if (value == Padding && padding < 2) {
            ++padding;
            continue;
        }
        // Also catches a third '=' and any digit that follows padding.
        if (value < 0 || padding > 0)
            return std::nullopt;
        bits = bits << 6 | static_cast<uint32_t>(value);
        if ((count += 6) >= 8)
            *out++ = static_cast<char>(bits >> (count -= 8));
    }
    // Each padding character stands for two spare bits.
    if (count != 2 * padding)
        return std::nullopt;
    bytes.resize(static_cast<size_t>(out - bytes.data()));
    return bytes;
}

std::string ToHex(std::string_view bytes)
{
    std::string text;
    for (const char byte : bytes)
        fmt::format_to(std::back_inserter(text), "{:02x}", static_cast<uint8_t>(byte));
    return text;
}

std::string FormatGuid(uint64_t high, uint64_t low)
{
    // The fixed 4 replaces four bits of `high`. The top 14 bits of `low` follow the variant bits
    // 10 set by 0x8000, and its bits 48 and 49 go unused.
    return fmt::format("{:08x}-{:04x}-4{:03x}-{:04x}-{:012x}", high >> 32, high >> 16 & 0xFFFF, high & 0xFFF,
                       0x8000 | low >> 50, low & 0xFFFF'FFFF'FFFF);
}

std::string PercentEncode(std::string_view text)
{
    std::string encoded;
    // Works by byte, so a character of several UTF-8 bytes becomes several escapes.
    for (const char character : text) {
        if (IsUnreserved(character))
            encoded += character;
        else
            fmt::format_to(std::back_inserter(encoded), "%{:02X}", static_cast<uint8_t>(character));
    }
    return encoded;
}

char32_t TakeCodePoint(std::string_view& text)
{
    const auto lead = static_cast<uint8_t>(text.front());
    // Only the lead byte is removed until the whole sequence proves valid. A failure therefore
    // consumes one byte, and decoding resumes at the next: a cut-off E2 82 reads as two
    // replacement characters.
    text.remove_prefix(1);
    if (lead < 0x80)
        return lead;

    // The leading one bits give the sequence length. A stray continuation byte has exactly one and
    // is refused below.
    const int length = std::countl_one(lead);
    const auto trailing = static_cast<size_t>(length - 1);
    if (length < 2 || length > 4 || text.size() < trailing)
        return ReplacementCharacter;

    char32_t codePoint = lead & (0x7F >> length);
    for (const char byte : text.substr(0, trailing)) {
        if ((byte & 0xC0) != 0x80)
            return ReplacementCharacter;
        codePoint = codePoint << 6 | (byte & 0x3F);
    }
    // The length comparison refuses overlong forms: C0 80 decodes to 0, which needs one byte, not
    // two.
    if (!IsScalarValue(codePoint) || Utf8Length(codePoint) != length)
        return ReplacementCharacter;
    text.remove_prefix(trailing);
    return codePoint;
}

void AppendUtf8(std::string& text, char32_t codePoint)
{
    if (!IsScalarValue(codePoint))
        codePoint = ReplacementCharacter;
    constexpr std::array<uint8_t, 4> LeadMarks = {0x00, 0xC0, 0xE0, 0xF0};
    int trailing = Utf8Length(codePoint) - 1;
    // The lead byte takes the highest bits and each later byte six more: U+20AC becomes E2 82 AC.
    text += static_cast<char>(LeadMarks[trailing] | codePoint >> (6 * trailing));
    while (trailing-- > 0)
        text += static_cast<char>(0x80 | (codePoint >> (6 * trailing) & 0x3F));
}

size_t CountCodePoints(std::string_view text)
{
    size_t count = 0;
    // Ends because each call removes at least one byte.
    for (; !text.empty(); ++count)
        TakeCodePoint(text);
    return count;
}

} // namespace Engine
