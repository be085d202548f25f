// The machine's wall clock, in its time zone.

#pragma once

#include "platform/clock.h"

namespace Platform {

class SystemClock final : public Clock {
public:
    Ticks Now() const override;
    Ticks UtcNow() const override;
    Ticks ToLocal(Ticks utc) const override;
};

} // namespace Platform
