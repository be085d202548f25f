/*
 * Passes callbacks from any thread to the frame step through one queue guarded by a mutex, and
 * runs them in the order queued.
 */
#include "foundation/essentials/thread_helper.h"

namespace Quorrel::Essentials {

REGISTER_COMPONENT(ThreadHelper);

void ThreadHelper::RunOnMainThread(std::function<void()> callback)
{
    ThreadHelper& helper = *Instance();
    const std::scoped_lock lock(helper.Mutex_);
    helper.ExecutionQueue_.push_back(std::move(callback));
}

void ThreadHelper::OnFrame()
{
    // `TakeNext` has released the lock before the callback runs, so a callback may queue another
    // without deadlock.
    while (const auto callback = TakeNext()) {
        if (*callback)
            (*callback)();
    }
}

std::optional<std::function<void()>> ThreadHelper::TakeNext()
{
    const std::scoped_lock lock(Mutex_);
    if (ExecutionQueue_.empty())
        return std::nullopt;
    std::function<void()> callback = std::move(ExecutionQueue_.front());
    ExecutionQueue_.pop_front();
    return callback;
}

} // namespace Quorrel::Essentials
