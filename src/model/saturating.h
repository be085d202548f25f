// Arithmetic for counters that outside input can push to the ends of their range.

#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace Brevanto::Sudoku {

constexpr int32_t SaturatingAdd(int32_t a, int32_t b)
{
    using Limits = std::numeric_limits<int32_t>;
    return static_cast<int32_t>(std::clamp<int64_t>(int64_t{a} + b, Limits::min(), Limits::max()));
}

constexpr void Increment(int32_t& counter)
{
    counter = SaturatingAdd(counter, 1);
}

/// The most that a stored count is believed to be. Two such counts add up without overflow.
constexpr int32_t LargestStoredCount = 1'000'000'000;

constexpr int32_t PlausibleCount(int32_t stored)
{
    return std::clamp(stored, 0, LargestStoredCount);
}

} // namespace Brevanto::Sudoku
