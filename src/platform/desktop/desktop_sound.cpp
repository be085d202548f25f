// The thread that feeds the sound device.

#include "platform/desktop/desktop_sound.h"

#include "engine/core/log.h"
#include "platform/common/sound_context.h"

namespace Platform {
namespace {

using namespace std::chrono_literals;

// With no changes in between, 15 quiet feeds have 14 waits between them, so the device rests after
// about 2.8 seconds.
constexpr auto FeedInterval = 200ms;

/// The device runs on for this many quiet feeds: echoes ring out, and a run of clicks does not restart it each time.
constexpr int QuietFeedsBeforeRest = 15;

} // namespace

void DesktopSound::OnChanged()
{
    {
        const std::scoped_lock lock(WakeMutex_);
        // The flag outlasts the notification, so a change made before the thread waits, such as
        // the one that starts it, is not lost.
        Changed_ = true;
    }
    Wake_.notify_one();
    if (!Feeder_.joinable())
        Feeder_ = std::jthread([this](const std::stop_token& stop) { Run(stop); });
}

void DesktopSound::Run(const std::stop_token& stop)
{
    // Opened here, on the feeder thread, so `OnChanged` does not wait for the device.
    const SoundContext context(alcOpenDevice(nullptr));
    if (!context.IsOpen()) {
        LogInfo("There is no sound device, so the game is silent.");
        while (AwaitChange(stop))
            Skip();
        return;
    }

    while (AwaitChange(stop)) {
        alcDeviceResumeSOFT(context.Device());
        FeedUntilQuiet(stop);
        alcDevicePauseSOFT(context.Device());
    }
    // Must come before the return, which destroys the context.
    CloseStreams();
}

void DesktopSound::FeedUntilQuiet(const std::stop_token& stop)
{
    int quietFeeds = 0;
    while (!stop.stop_requested()) {
        quietFeeds = Feed() ? 0 : quietFeeds + 1;
        if (quietFeeds == QuietFeedsBeforeRest)
            return;
        AwaitChangeFor(stop, FeedInterval);
    }
}

bool DesktopSound::AwaitChange(const std::stop_token& stop)
{
    std::unique_lock lock(WakeMutex_);
    // A stop request ends the wait too, even without a change. Several changes before the thread
    // wakes merge into one.
    Wake_.wait(lock, stop, [this] { return Changed_; });
    Changed_ = false;
    return !stop.stop_requested();
}

void DesktopSound::AwaitChangeFor(const std::stop_token& stop, std::chrono::milliseconds limit)
{
    std::unique_lock lock(WakeMutex_);
    // A change cuts the wait short, so a new sound need not sit out the interval.
    Wake_.wait_for(lock, stop, limit, [this] { return Changed_; });
    Changed_ = false;
}

} // namespace Platform
