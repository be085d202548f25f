// Puts the placeholders of content/ads/ on the stage.

#include "platform/desktop/placeholder_ad_client.h"

#include "engine/assets/template.h"
#include "engine/core/log.h"
#include "platform/ad_placeholder.h"

#include <utility>

namespace Platform {

void PlaceholderAdClient::ShowBanner(AdSize size)
{
    Banner_ = Template::Load("ads/banner").Instantiate();
    Banner_->SurviveUnload();
    Banner_->Child(0).Place().SetSizeOffset({0, size.Height});
}

void PlaceholderAdClient::HideBanner()
{
    if (Banner_)
        Banner_->Destroy();
}

void PlaceholderAdClient::ShowFullScreen(AdKind kind, std::function<void(Ending)> onEnded)
{
    // When RunGuarded answers false, the failure is reported below, so the caller hears of an
    // ending even if no placeholder could be played.
    const bool shown = RunGuarded([&] {
        const Template view = Template::Load(kind == AdKind::Rewarded ? "ads/rewarded" : "ads/interstitial");
        AdPlaceholder& placeholder = view.Instantiate<AdPlaceholder>();
        placeholder.Object().SurviveUnload();
        // The lambda holds its own copy of onEnded, because it may run after this function has
        // returned.
        placeholder.Play([onEnded](bool watched) { onEnded(watched ? Ending::Watched : Ending::ClosedEarly); });
    });
    if (!shown)
        onEnded(Ending::Failed);
}

void PlaceholderAdClient::Raise(std::function<void()> callback)
{
    const std::scoped_lock lock(Mutex_);
    Callbacks_.push_back(std::move(callback));
    Raised_.notify_one();
}

void PlaceholderAdClient::RunCallbacks(const std::stop_token& stop)
{
    std::unique_lock lock(Mutex_);
    // The wait answers false only when a stop is requested and the queue is empty, so callbacks
    // already queued still run before the thread ends.
    while (Raised_.wait(lock, stop, [this] { return !Callbacks_.empty(); })) {
        // The whole batch is taken and the lock released before it runs. A callback may thus call
        // Raise without deadlocking on the mutex, and what it adds waits for the next round.
        const auto callbacks = std::exchange(Callbacks_, {});
        lock.unlock();
        for (const auto& callback : callbacks)
            RunGuarded(callback);
        lock.lock();
    }
}

} // namespace Platform
