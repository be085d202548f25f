// Counts real time down.

#pragma once

#include "foundation/essentials/extras/stop_watch.h"

namespace Quorrel::Essentials {

class Timer {
public:
    using STATUS = StopWatch::STATUS;

    void Run() { Watch_.Run(); }
    void Pause() { Watch_.Pause(); }
    void Stop() { Watch_.Stop(); }

    void Restart()
    {
        Stop();
        Run();
    }

    /// The seconds that are left. It goes below zero once the time is up, and nothing else happens then.
    float CheckTime() const { return timeout - Watch_.CheckTime(); }
    STATUS Status() const { return Watch_.Status(); }

    /// Seconds.
    float timeout = 45;

private:
    StopWatch Watch_;
};

} // namespace Quorrel::Essentials
