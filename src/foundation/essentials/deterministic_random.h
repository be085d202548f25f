// A 32-bit linear congruential generator, with the constants of Numerical Recipes.

#pragma once

#include <cstdint>

namespace Brevanto {

/// Every draw advances the state first. A bound of 0 leaves the state unreduced.
class DeterministicRandom {
public:
    static constexpr int64_t m = 4'294'967'296;
    static constexpr int64_t a = 1'664'525;
    static constexpr int64_t c = 1'013'904'223;

    /// Seeded from the local time.
    DeterministicRandom();
    explicit DeterministicRandom(int64_t seed) : Last_(seed), Seed_(seed) {}

    /// Negative only after a seed outside 0 to `m` - 1.
    int64_t Next();
    int64_t Next(int64_t maxValue);
    int32_t NextInt(int32_t maxValue);
    int32_t Range(int32_t minValue, int32_t maxValue);

    void ResetSeed() { Last_ = Seed_; }
    void ResetSeed(int64_t seed) { Last_ = Seed_ = seed; }

    // The same, over one state that the whole app shares.
    static int64_t Next_static() { return Shared().Next(); }
    static int64_t Next_static(int64_t maxValue) { return Shared().Next(maxValue); }
    static int32_t NextInt_static(int32_t maxValue) { return Shared().NextInt(maxValue); }
    static int32_t Range_static(int32_t minValue, int32_t maxValue) { return Shared().Range(minValue, maxValue); }
    static void ResetSeed_static() { Shared().ResetSeed(); }
    static void ResetSeedTo_static(int64_t seed) { Shared().Last_ = seed; }

private:
    static DeterministicRandom& Shared();

    int64_t Last_;
    int64_t Seed_;
};

} // namespace Brevanto
