// When the next frame is due: at full rate while something happens, and seldom while nothing does.

#pragma once

namespace Platform {

/// Times are in seconds, on any steady clock.
class FramePacer {
public:
    /// Input or posted work: what follows from it may take a while to show.
    void NoteActivity(double now);
    void NoteFrame(double now, bool changed);

    bool IsResting(double now) const { return now >= BusyUntil_; }
    /// How long a resting host may sleep, which is how late the app may notice a condition that it polls for.
    double LongestRest(double now) const;

private:
    double BusyUntil_ = 0;
    double WatchfulUntil_ = 0;
    double LastChange_ = -1;
};

} // namespace Platform
