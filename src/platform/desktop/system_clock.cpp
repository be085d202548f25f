/*
 * Reads UTC from the system clock and derives local time by adding the zone's offset at that
 * moment.
 */
#include "platform/desktop/system_clock.h"

#include <ctime>

namespace Platform {

Ticks SystemClock::Now() const
{
    return ToLocal(UtcNow());
}

Ticks SystemClock::ToLocal(Ticks utc) const
{
    const std::time_t seconds = utc.SinceUnixEpoch() / std::chrono::seconds(1);
    std::tm local{};
    // The player may have travelled since the last reading.
    ::tzset();
    ::localtime_r(&seconds, &local);
    // The offset is in seconds east of UTC, daylight saving included: at 7200, 12:00 becomes
    // 14:00.
    return utc + std::chrono::seconds(local.tm_gmtoff);
}

Ticks SystemClock::UtcNow() const
{
    return Ticks::FromUnixTime(std::chrono::floor<TickSpan>(std::chrono::system_clock::now().time_since_epoch()));
}

} // namespace Platform
