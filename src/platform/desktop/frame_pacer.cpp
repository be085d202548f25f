#include "platform/desktop/frame_pacer.h"

#include <algorithm>
#include <utility>

namespace Platform {
namespace {

constexpr double AfterActivity = 0.6;
/// Long enough to bridge a hold in an animation.
constexpr double AfterMotion = 0.4;
/// A lone change, such as the tick of a clock, earns one more frame: enough to tell it from the start of a motion.
constexpr double AfterLoneChange = 0.001;
constexpr double MotionGap = 0.05;

/// For a while after input or motion, a delayed animation may yet begin, and should not begin noticeably late.
constexpr double WatchfulSpan = 4;
constexpr double WatchfulRest = 0.05;
constexpr double DeepRest = 0.25;

} // namespace

void FramePacer::NoteActivity(double now)
{
    BusyUntil_ = std::max(BusyUntil_, now + AfterActivity);
    WatchfulUntil_ = now + WatchfulSpan;
}

void FramePacer::NoteFrame(double now, bool changed)
{
    if (!changed)
        return;
    const bool moving = now - std::exchange(LastChange_, now) < MotionGap;
    BusyUntil_ = std::max(BusyUntil_, now + (moving ? AfterMotion : AfterLoneChange));
    if (moving)
        WatchfulUntil_ = now + WatchfulSpan;
}

double FramePacer::LongestRest(double now) const
{
    return now < WatchfulUntil_ ? WatchfulRest : DeepRest;
}

} // namespace Platform
