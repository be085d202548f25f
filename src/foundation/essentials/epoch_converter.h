// Unix time. No time zone is applied in either direction.

#pragma once

#include "engine/data/ticks.h"

#include <algorithm>
#include <cstdint>

namespace Quorrel::Essentials::EpochConverter {

/// A count too large for a tick stamp saturates.
template <typename Unit>
Ticks FromUnixCount(int64_t count)
{
    constexpr int64_t Limit = TickSpan::max() / Unit(1);
    return Ticks::FromUnixTime(Unit(std::clamp(count, -Limit, Limit)));
}

inline Ticks FromUnixTime(int64_t unixTime)
{
    return FromUnixCount<std::chrono::seconds>(unixTime);
}

inline Ticks FromUnixTimeMS(int64_t unixTime)
{
    return FromUnixCount<std::chrono::milliseconds>(unixTime);
}

/// Whole seconds, truncated towards zero.
inline int64_t FromDateTime(Ticks moment)
{
    return moment.SinceUnixEpoch() / std::chrono::seconds(1);
}

} // namespace Quorrel::Essentials::EpochConverter
