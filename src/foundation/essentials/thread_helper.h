// A queue through which other threads hand callbacks to the main thread's frame step.

#pragma once

#include "foundation/essentials/scene_singleton.h"

#include <deque>
#include <functional>
#include <mutex>
#include <optional>

namespace Quorrel::Essentials {

/// Unlike the engine's `MainQueue`, it runs in the same frame what a callback queues, and leaves the rest for the next
/// frame when one throws.
class ThreadHelper final : public SceneSingleton<ThreadHelper> {
public:
    /// Any thread, once the main thread has made the instance.
    static void RunOnMainThread(std::function<void()> callback);

private:
    void OnFrame() override;
    std::optional<std::function<void()>> TakeNext();

    std::mutex Mutex_;
    std::deque<std::function<void()>> ExecutionQueue_;
};

} // namespace Quorrel::Essentials
