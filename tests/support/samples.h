// Measures of rendered sound.

#pragma once

#include <algorithm>
#include <cmath>
#include <numeric>
#include <span>

/// Root mean square; 1 is full scale.
inline double Loudness(std::span<const float> samples)
{
    // The 0.0 makes the running sum a double, so that small squares are not lost in a long span.
    const double energy = std::inner_product(samples.begin(), samples.end(), samples.begin(), 0.0);
    return std::sqrt(energy / static_cast<double>(samples.size()));
}

// Needs at least one sample, since minmax has no answer for an empty range.
inline float Peak(std::span<const float> samples)
{
    const auto [lowest, highest] = std::ranges::minmax(samples);
    // Samples from -0.8 to 0.5 give 0.8.
    return std::max(-lowest, highest);
}

inline float LargestDifference(std::span<const float> a, std::span<const float> b)
{
    float largest = 0;
    for (size_t index = 0; index < std::min(a.size(), b.size()); ++index)
        largest = std::max(largest, std::abs(a[index] - b[index]));
    return largest;
}
