// The one way for other threads, and for the device, to reach the main thread.

#pragma once

#include "engine/core/service.h"

#include <functional>
#include <mutex>
#include <vector>

inline namespace Engine {

/// Drained by the frame loop at the start of each frame.
class MainQueue final : public Service<MainQueue> {
public:
    /// Any thread.
    void Post(std::function<void()> work);

    /// Runs what was posted, in order. An exception is logged as a fault and the rest still runs.
    void Drain();

    /// `callback` runs on the posting thread after each post, so that a sleeping host can wake. It must not post.
    void SetOnPosted(std::function<void()> callback);

private:
    std::mutex Mutex_;
    std::vector<std::function<void()>> Pending_;
    std::function<void()> OnPosted_;
};

} // namespace Engine
