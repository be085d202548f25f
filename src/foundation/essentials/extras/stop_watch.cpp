/*
 * Works out the time from stored moments, so nothing needs updating while the watch runs.
 */
#include "foundation/essentials/extras/stop_watch.h"

#include "engine/scene/frame_time.h"

namespace Quorrel::Essentials {
namespace {

float Now()
{
    return static_cast<float>(FrameTime::Current().RealNow);
}

} // namespace

void StopWatch::Run()
{
    if (Status_ == STATUS::STOPPED)
        StartTime_ = Now();
    else if (Status_ == STATUS::PAUSED)
        PauseDelta_ += Now() - PauseStartTime_;
    Status_ = STATUS::RUNNING;
}

void StopWatch::Pause()
{
    if (Status_ != STATUS::PAUSED)
        PauseStartTime_ = Now();
    Status_ = STATUS::PAUSED;
}

float StopWatch::CheckTime() const
{
    if (Status_ == STATUS::STOPPED)
        return 0;
    // Started at 10, paused at 14, resumed at 20 and read at 25, it gives 25 - 10 - 6 = 9.
    return (Status_ == STATUS::PAUSED ? PauseStartTime_ : Now()) - StartTime_ - PauseDelta_;
}

} // namespace Quorrel::Essentials
