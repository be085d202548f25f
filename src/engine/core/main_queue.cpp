#include "engine/core/main_queue.h"

#include "engine/core/log.h"

inline namespace Engine {

void MainQueue::Post(std::function<void()> work)
{
    const std::scoped_lock lock(Mutex_);
    Pending_.push_back(std::move(work));
    if (OnPosted_)
        OnPosted_();
}

void MainQueue::SetOnPosted(std::function<void()> callback)
{
    const std::scoped_lock lock(Mutex_);
    OnPosted_ = std::move(callback);
}

void MainQueue::Drain()
{
    // What is posted meanwhile waits for the next drain, so that work which posts itself cannot hold up the frame.
    std::vector<std::function<void()>> batch;
    {
        const std::scoped_lock lock(Mutex_);
        batch.swap(Pending_);
    }
    for (const auto& work : batch)
        RunGuarded(work);
}

} // namespace Engine
