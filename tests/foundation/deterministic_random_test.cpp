// The random source that a seed repeats.

#include "foundation/essentials/deterministic_random.h"
#include "support/test_device.h"

#include <gtest/gtest.h>

#include <limits>

namespace Brevanto {
namespace {

// Pins the numbers that given seeds produce, so that a change in the generator's arithmetic shows
// up as a changed literal.
TEST(DeterministicRandomTest, FollowsItsSequenceAndStartsOverOnAReset)
{
    DeterministicRandom random(0);
    for (const int64_t expected : {1013904223L, 1196435762L, 3519870697L, 2868466484L})
        EXPECT_EQ(random.Next(), expected);

    random.ResetSeed();
    // These calls take the same draws as above: 1013904223 % 6 is 1, and the lower bound makes it
    // 2; 1196435762 % 1000 is 762; 3519870697 kept as a signed 32-bit number is -775096599.
    EXPECT_EQ(random.Range(1, 7), 2);
    EXPECT_EQ(random.Next(1000), 762);
    EXPECT_EQ(random.NextInt(0), -775096599);
}

TEST(DeterministicRandomTest, WrapsAtTheExtremes)
{
    EXPECT_EQ(DeterministicRandom(-1000).Next(), -650620777);
    EXPECT_EQ(DeterministicRandom(std::numeric_limits<int64_t>::max()).Next(), -3282727598);
    // The range wraps to -1, which leaves no remainder.
    EXPECT_EQ(DeterministicRandom(0).Range(INT32_MIN, INT32_MAX), INT32_MIN);
}

TEST(DeterministicRandomTest, TheSharedStateResetsToItsFirstSeed)
{
    const TestDevice device;
    EXPECT_EQ(DeterministicRandom::Next_static(), 920370032);
    DeterministicRandom::ResetSeedTo_static(0);
    EXPECT_EQ(DeterministicRandom::Range_static(1, 7), 2);
    // This goes back to the first seed, not to the 0 that was set above.
    DeterministicRandom::ResetSeed_static();
    EXPECT_EQ(DeterministicRandom::Next_static(), 920370032);
}

} // namespace
} // namespace Brevanto
