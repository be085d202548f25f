// What the tests of endurance share: their two lengths, and their dice.

#pragma once

#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <random>

/// `make soak` sets the variable.
inline bool IsSoaking()
{
    return std::getenv("PLOVENTA_SOAK") != nullptr;
}

/// The same seed gives the same throws with any standard library, which its distributions would not.
class Dice {
public:
    explicit Dice(int seed) : Engine_(static_cast<uint32_t>(seed)) {}

    /// From 0 up to but not including `count`.
    int Below(int64_t count) { return static_cast<int>(Engine_() % count); }
    int Between(int least, int most) { return least + Below(most - least + 1); }
    bool Percent(int odds) { return Below(100) < odds; }

    const auto& Pick(const auto& items) { return *std::next(std::begin(items), Below(std::ssize(items))); }

private:
    std::mt19937 Engine_;
};
