// Sound through the desktop's default output, fed by a thread of its own.

#pragma once

#include "platform/common/mixer.h"

#include <chrono>
#include <condition_variable>
#include <thread>

namespace Platform {

/// The device is opened for the first sound, and rests whenever nothing plays.
class DesktopSound final : public Mixer {
private:
    void OnChanged() override;

    void Run(const std::stop_token& stop);
    void FeedUntilQuiet(const std::stop_token& stop);

    /// Answers false when the thread must end.
    bool AwaitChange(const std::stop_token& stop);
    void AwaitChangeFor(const std::stop_token& stop, std::chrono::milliseconds limit);

    std::mutex WakeMutex_;
    std::condition_variable_any Wake_;
    bool Changed_ = false;
    /// Last, so that it has ended before the rest is destroyed.
    std::jthread Feeder_;
};

} // namespace Platform
