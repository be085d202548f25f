// A wall clock that moves only when it is told to.

#pragma once

#include "platform/clock.h"

namespace Platform {

class ScriptedClock final : public Clock {
public:
    explicit ScriptedClock(Ticks now) : Now_(now) {}

    Ticks Now() const override { return Now_; }
    Ticks UtcNow() const override { return Now_ - UtcOffset; }
    Ticks ToLocal(Ticks utc) const override { return utc + UtcOffset; }

    void Set(Ticks now) { Now_ = now; }
    void Advance(std::chrono::duration<double> span) { Now_ = Now_ + std::chrono::round<TickSpan>(span); }

    /// How far local time is ahead of UTC.
    TickSpan UtcOffset{};

private:
    Ticks Now_;
};

} // namespace Platform
