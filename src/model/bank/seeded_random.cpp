/*
 * Produces a repeatable sequence of numbers from a seed. The constructor spreads the seed over a
 * table of 55 entries and mixes it four times; each draw then replaces one entry with its
 * difference from another, the two places moving round the table together.
 */
#include "model/bank/seeded_random.h"

#include <cstdlib>
#include <limits>
#include <stdexcept>

namespace Brevanto::Sudoku {
namespace {

constexpr int32_t MBIG = 2147483647;
constexpr int32_t MSEED = 161803398;
constexpr int Length = 55;

int32_t WrappingDifference(int32_t a, int32_t b)
{
    // Subtracts unsigned, since signed overflow would be undefined behaviour.
    return static_cast<int32_t>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b));
}

int32_t Lifted(int32_t value)
{
    return value < 0 ? value + MBIG : value;
}

} // namespace

SeededRandom::SeededRandom(int32_t seed)
{
    // The least int32_t has no positive counterpart, so std::abs cannot take it. A seed and its
    // negative give the same sequence.
    int32_t previous = MSEED - (seed == std::numeric_limits<int32_t>::min() ? MBIG : std::abs(seed));
    int32_t current = 1;
    Table_[Length] = previous;
    for (int step = 1; step < Length; ++step) {
        // 21 and 55 share no factor, so the steps reach each place from 1 to 54 once: 21, 42, 8
        // and so on.
        const int place = 21 * step % Length;
        Table_[place] = current;
        current = Lifted(WrappingDifference(previous, current));
        previous = Table_[place];
    }
    for (int round = 0; round < 4; ++round) {
        for (int place = 1; place <= Length; ++place)
            Table_[place] = Lifted(WrappingDifference(Table_[place], Table_[1 + (place + 30) % Length]));
    }
}

int32_t SeededRandom::Next()
{
    // Runs from 1 to 55 and then back to 1, passing over entry 0.
    Next_ = Next_ % Length + 1;
    Lagged_ = Lagged_ % Length + 1;
    const int32_t difference = WrappingDifference(Table_[Next_], Table_[Lagged_]);
    // Keeps the result below MBIG, without which Sample could return 1.
    return Table_[Next_] = Lifted(difference == MBIG ? MBIG - 1 : difference);
}

double SeededRandom::Sample()
{
    return Next() * (1.0 / MBIG);
}

int32_t SeededRandom::Next(int32_t minValue, int32_t maxValue)
{
    if (minValue > maxValue)
        throw std::invalid_argument("the range of a random number ends before it begins");
    // Needs 64 bits, as the distance between two int32_t values can exceed their range.
    const int64_t range = int64_t{maxValue} - minValue;
    return static_cast<int32_t>(static_cast<int64_t>(Sample() * static_cast<double>(range)) + minValue);
}

} // namespace Brevanto::Sudoku
