/*
 * Produces repeatable numbers: each draw advances Last_, and the bounded draws reduce the result
 * by remainder.
 */
#include "foundation/essentials/deterministic_random.h"

#include "engine/core/statics.h"
#include "platform/clock.h"

namespace Brevanto {
namespace {

// The fixed seed gives the shared generator the same sequence in each run until it is reseeded.
struct SharedGenerator {
    DeterministicRandom Generator{123'456'789};
};

} // namespace

DeterministicRandom::DeterministicRandom() : DeterministicRandom(Platform::Clock::Current().Now().Count % m) {}

int64_t DeterministicRandom::Next()
{
    Last_ = static_cast<int64_t>(static_cast<uint64_t>(Last_) * a + c) % m;
    return Last_;
}

int64_t DeterministicRandom::Next(int64_t maxValue)
{
    return maxValue == 0 ? Next() : Next() % maxValue;
}

int32_t DeterministicRandom::NextInt(int32_t maxValue)
{
    return static_cast<int32_t>(Next(maxValue));
}

int32_t DeterministicRandom::Range(int32_t minValue, int32_t maxValue)
{
    const auto range = static_cast<int32_t>(int64_t{maxValue} - minValue);
    // After ResetSeed(0), Range(10, 20) draws 1013904223, whose remainder by 10 is 3, and returns
    // 13.
    return static_cast<int32_t>(Next(range) + minValue);
}

DeterministicRandom& DeterministicRandom::Shared()
{
    return Static<SharedGenerator>().Generator;
}

} // namespace Brevanto
