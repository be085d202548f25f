// Bytes as text and text as bytes.

#include "engine/data/encoding.h"

#include <gtest/gtest.h>

namespace {

// Checked while compiling, against the usual check value of CRC-32.
static_assert(Crc32("123456789") == 0xCBF43926);

TEST(Encoding, Base64MatchesTheStandardAndRejectsDamage)
{
    // The last case yields `+` and `/`, the two symbols that are neither letter nor digit.
    const std::pair<std::string, std::string> cases[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foobar", "Zm9vYmFy"}, {"\xFF\xEF\xFE", "/+/+"}};
    for (const auto& [bytes, text] : cases) {
        EXPECT_EQ(ToBase64(bytes), text);
        EXPECT_EQ(FromBase64(text), bytes);
    }
    for (const char* damaged : {"Z", "Zg", "Zg=", "Z===", "Zg==Zg==", "Zm9v=", "Zm*v"})
        EXPECT_FALSE(FromBase64(damaged)) << damaged;
}

TEST(Encoding, PercentEncodingLeavesNothingThatAUrlReads)
{
    EXPECT_EQ(PercentEncode("a-Z_0.~ &?=#%+\né"), "a-Z_0.~%20%26%3F%3D%23%25%2B%0A%C3%A9");
}

TEST(Encoding, WalksUtf8AndReplacesMalformedBytes)
{
    std::string walked;
    // `TakeCodePoint` shortens `text`, which ends the loop. An overlong pair and a cut-off `€`
    // follow the good characters, and each of those four bytes becomes a replacement character of
    // its own.
    for (std::string_view text = "aé€😀\xC0\xAF\xE2\x82"; !text.empty();)
        AppendUtf8(walked, TakeCodePoint(text));
    EXPECT_EQ(walked, "aé€😀\uFFFD\uFFFD\uFFFD\uFFFD");
}

} // namespace
