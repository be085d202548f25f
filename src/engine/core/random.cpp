/*
 * Draws numbers from the current Chance. A range that is not empty takes one step of its state and
 * an empty one takes none, so the order of calls decides the results.
 */
#include "engine/core/random.h"

inline namespace Engine {

// SplitMix64. The standard distributions are avoided because their results differ between libraries.
uint64_t Chance::Next()
{
    uint64_t mixed = State_ += 0x9E3779B97F4A7C15;
    mixed = (mixed ^ (mixed >> 30)) * 0xBF58476D1CE4E5B9;
    mixed = (mixed ^ (mixed >> 27)) * 0x94D049BB133111EB;
    return mixed ^ (mixed >> 31);
}

int RandomRange(int min, int max)
{
    if (max <= min)
        return min;
    // Subtracted in 64 bits, since the distance between two ints can overflow an int.
    const auto width = static_cast<uint64_t>(int64_t{max} - min);
    return static_cast<int>(min + static_cast<int64_t>(Chance::Current().Next() % width));
}

float RandomRange(float min, float max)
{
    // Written as a negation so that a NaN bound also answers `min`.
    if (!(min < max))
        return min;
    // Keeps the top 24 bits, which a float holds exactly, for a fraction from 0 to just below 1.
    const float fraction = static_cast<float>(Chance::Current().Next() >> 40) * 0x1p-24f;
    const float value = min + (max - min) * fraction;
    // Rounding in the line above can still reach `max`.
    return value < max ? value : min;
}

} // namespace Engine
