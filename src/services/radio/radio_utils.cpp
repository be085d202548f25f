/*
 * Converts between the radio API's forms of text and time and the app's own. `DecodeUrl` undoes a
 * keyed XOR between two layers of Base64, with parameters from the settings. `GetBytes` and
 * `GetString` translate between UTF-8 and UTF-16 bytes, and share the surrogate constants. The
 * time functions count from one common epoch.
 */
#include "services/radio/radio_utils.h"

#include "engine/data/encoding.h"
#include "platform/clock.h"
#include "platform/settings.h"

#include <algorithm>
#include <stdexcept>

namespace Quorrel::Tavlo::Utils {
namespace {

// The mix multiplier yields one byte that is applied to the whole text. The position pair decides
// where in `Key` the walk starts.
struct Unscrambler {
    std::string Key;
    uint32_t MixMultiplier = 0;
    uint32_t PositionMultiplier = 0;
    uint32_t PositionAddend = 0;

    void Describe(Fields& fields)
    {
        fields("key", Key)("mix_multiplier", MixMultiplier);
        fields("position_multiplier", PositionMultiplier)("position_addend", PositionAddend);
    }
};

constexpr char32_t HighSurrogates = 0xD800;
constexpr char32_t LowSurrogates = 0xDC00;
constexpr char32_t SurrogateCount = 0x400;
constexpr char32_t FirstPairedCharacter = 0x10000;

/// The absolute value of a product that wraps as a signed 32-bit number does.
uint32_t AbsoluteProduct(int32_t value, uint32_t factor)
{
    // Unsigned arithmetic wraps where signed overflow would be undefined. For -3 and 1 the product
    // is 0xFFFFFFFD, which reads as negative, so the result is 3.
    const uint32_t product = static_cast<uint32_t>(value) * factor;
    return static_cast<int32_t>(product) < 0 ? 0 - product : product;
}

std::string RequireBase64(std::string_view text)
{
    std::optional<std::string> bytes = FromBase64(text);
    if (!bytes)
        throw std::invalid_argument("The text is not Base64");
    return std::move(*bytes);
}

void AppendUnit(std::string& bytes, char32_t unit)
{
    bytes += static_cast<char>(unit & 0xFF);
    bytes += static_cast<char>(unit >> 8);
}

char32_t FirstUnit(std::string_view bytes)
{
    // Without the casts to `uint8_t`, a byte of 0x80 or more could be sign-extended and spoil the
    // other half.
    return static_cast<char32_t>(static_cast<uint8_t>(bytes[0]) | static_cast<uint8_t>(bytes[1]) << 8);
}

/// Takes one UTF-16 character off `bytes`. Half a pair reads as the replacement character.
char32_t TakeUtf16(std::string_view& bytes)
{
    const char32_t unit = FirstUnit(bytes);
    bytes.remove_prefix(2);
    if (unit < HighSurrogates || unit >= LowSurrogates + SurrogateCount)
        return unit;

    // When the second half is missing or wrong, only the first unit has been taken, so the next
    // call reads what follows on its own.
    const char32_t low = bytes.empty() ? 0 : FirstUnit(bytes);
    if (unit >= LowSurrogates || low < LowSurrogates || low >= LowSurrogates + SurrogateCount)
        return ReplacementCharacter;
    bytes.remove_prefix(2);
    // 0xD83D and 0xDE00 give 0x10000 + 0x3D * 0x400 + 0x200, which is 0x1F600.
    return FirstPairedCharacter + (unit - HighSurrogates) * SurrogateCount + (low - LowSurrogates);
}

Ticks BaseEpoch()
{
    return Ticks::FromDate(1973, 7, 21, 16, 46, 40);
}

} // namespace

std::string DecodeUrl(std::string_view url, int32_t radioId)
{
    const auto scheme = Platform::Settings::Current().Get<Unscrambler>("radio_unscrambler");
    const size_t length = scheme.Key.size();
    if (length == 0)
        throw Platform::SettingsError("The setting \"radio_unscrambler\" has no \"key\"");

    // Only the low eight bits of the product are kept.
    const auto mix = static_cast<char>(AbsoluteProduct(radioId, scheme.MixMultiplier));
    const size_t step = AbsoluteProduct(radioId, 1) % length;
    size_t position = (AbsoluteProduct(radioId, scheme.PositionMultiplier) + scheme.PositionAddend) % length;

    std::string text = RequireBase64(url);
    for (char& character : text) {
        character = static_cast<char>(character ^ mix ^ scheme.Key[position]);
        // The walk wraps round the key. With a length of 10, a station id of 13 gives a step of 3,
        // so a start at 2 visits 2, 5, 8 and 1.
        position = (position + step) % length;
    }
    // The unmasked text is Base64 once more. A wrong key or id usually shows up here, as an
    // exception.
    return Base64Decode(text);
}

std::string Base64Decode(std::string_view text)
{
    std::string result;
    // Each byte is taken as a code point from 0 to 255, so 0xE9 becomes the two UTF-8 bytes 0xC3
    // 0xA9.
    for (const char byte : RequireBase64(text))
        AppendUtf8(result, static_cast<uint8_t>(byte));
    return result;
}

std::string GetBytes(std::string_view text)
{
    std::string bytes;
    while (!text.empty()) {
        const char32_t character = TakeCodePoint(text);
        if (character < FirstPairedCharacter) {
            AppendUnit(bytes, character);
        } else {
            // 0x1F600 lies 0xF600 above the first paired character, which splits into 0x3D and
            // 0x200 and so gives 0xD83D and 0xDE00.
            AppendUnit(bytes, HighSurrogates + (character - FirstPairedCharacter) / SurrogateCount);
            AppendUnit(bytes, LowSurrogates + (character - FirstPairedCharacter) % SurrogateCount);
        }
    }
    return bytes;
}

std::string GetString(std::string_view bytes)
{
    if (bytes.size() % 2 != 0)
        throw std::invalid_argument("UTF-16 text has an even number of bytes");
    std::string text;
    while (!bytes.empty())
        AppendUtf8(text, TakeUtf16(bytes));
    return text;
}

std::string NowWithOffset()
{
    return Platform::Clock::Current().UtcNow().ToIso() + 'Z';
}

int32_t GetUnixTimestamp()
{
    return static_cast<int32_t>((Platform::Clock::Current().UtcNow() - BaseEpoch()) / std::chrono::seconds(1));
}

Ticks UnixTimeStampToDateTime(double seconds)
{
    // Wider than the calendar, and narrow enough to count in ticks.
    constexpr double Limit = 4e11;
    // The clamp comes before the rounding, because a double beyond the range of the tick count has
    // no defined conversion.
    const std::chrono::duration<double> span(std::clamp(seconds, -Limit, Limit));
    return Platform::Clock::Current().ToLocal(BaseEpoch() + std::chrono::round<TickSpan>(span));
}

} // namespace Quorrel::Tavlo::Utils
