// Measures real time, whatever the game's time scale.

#pragma once

namespace Quorrel::Essentials {

class StopWatch {
public:
    enum class STATUS { STOPPED, RUNNING, PAUSED };

    /// Starts from zero when stopped, and goes on when paused.
    void Run();
    /// Does nothing when it is paused already.
    void Pause();
    void Stop() { *this = {}; }

    /// The seconds that it has run.
    float CheckTime() const;
    STATUS Status() const { return Status_; }

private:
    STATUS Status_ = STATUS::STOPPED;
    float StartTime_ = 0;
    float PauseStartTime_ = 0;
    /// The length of the pauses that have ended.
    float PauseDelta_ = 0;
};

} // namespace Quorrel::Essentials
