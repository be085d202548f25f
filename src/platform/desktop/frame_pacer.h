// When the next frame is due: at full rate while something happens, and seldom while nothing does.

#pragma once

namespace Platform {

/// Times are in seconds, on any steady clock.
class FramePacer {
public:
    /// The longest rest. It is how late the app may notice a condition that it polls for.
    static constexpr double LongestRest = 0.1;

    /// Input or posted work: what follows from it may take a while to show.
    void NoteActivity(double now);
    void NoteFrame(double now, bool changed);

    bool IsResting(double now) const { return now >= BusyUntil_; }

private:
    double BusyUntil_ = 0;
    double LastChange_ = -1;
};

} // namespace Platform
