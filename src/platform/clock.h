// The wall clock. How long things take is measured by the engine's frame time, never by this.

#pragma once

#include "engine/core/service.h"
#include "engine/data/ticks.h"

namespace Platform {

class Clock : public Service<Clock> {
public:
    /// What a clock on the player's wall shows.
    virtual Ticks Now() const = 0;
    virtual Ticks UtcNow() const = 0;
    /// What that clock shows at a moment given in UTC.
    virtual Ticks ToLocal(Ticks utc) const = 0;

    Ticks Today() const { return Now().Date(); }
};

} // namespace Platform
