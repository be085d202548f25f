#include "platform/desktop/frame_pacer.h"

#include <algorithm>

namespace Platform {
namespace {

constexpr double AfterActivity = 0.6;
/// Long enough to bridge a hold in an animation.
constexpr double AfterMotion = 0.4;
/// A lone change, such as the tick of a clock, earns one more frame: enough to tell it from the start of a motion.
constexpr double AfterLoneChange = 0.001;
constexpr double MotionGap = 0.05;

} // namespace

void FramePacer::NoteActivity(double now)
{
    BusyUntil_ = std::max(BusyUntil_, now + AfterActivity);
}

void FramePacer::NoteFrame(double now, bool changed)
{
    if (!changed)
        return;
    BusyUntil_ = std::max(BusyUntil_, now + (now - LastChange_ < MotionGap ? AfterMotion : AfterLoneChange));
    LastChange_ = now;
}

} // namespace Platform
