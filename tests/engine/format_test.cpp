// Texts with numbered placeholders.

#include "engine/data/format.h"

#include <gtest/gtest.h>

namespace {

enum class Level { Easy, Hard = 4 };
NAME_ENUM(Level, Easy, Hard)

TEST(Format, FillsNumberedPlaces)
{
    EXPECT_EQ(Format("{1} {0}:{2:00} {{{0}}}", 12, "Easy", 5), "Easy 12:05 {12}");
    // `Level{7}` has no name and is written as its number.
    EXPECT_EQ(Format("{0} {1} {2} {3} {4}", 0.1f, 2.0, true, Level::Hard, Level{7}), "0.1 2 True Hard 7");
    // The minus sign does not count towards the padding, 2.5 rounds up, and text ignores the
    // number pattern.
    EXPECT_EQ(Format("{0:00} {1:00} {2:00} {3:00} {4:00}", 123, -5, 2.5f, 0, "x"), "123 -05 03 00 x");
    // -0.01 rounds to 0 and loses its sign.
    EXPECT_EQ(Format("{0:0.00} {1:0.0#} {2:0.#}", 0.05, 1.5, -0.01), "0.05 1.5 0");
}

TEST(Format, LeavesBadPlacesAsWritten)
{
    // With a single argument, `{1}` is out of range too.
    for (const char* pattern : {"{", "}", "{}", "{1}", "{x}", "{-1}", "{0", "{99999999999999999999999}"})
        EXPECT_EQ(Format(pattern, 1), pattern);
    EXPECT_EQ(Format("{ {0:zz}", 1), "{ 1");
}

} // namespace
