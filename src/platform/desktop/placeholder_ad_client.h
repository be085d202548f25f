// The desktop's ad client. It shows local placeholders that say what they are, and earns nothing.

#pragma once

#include "engine/scene/scene_object.h"
#include "platform/common/local_ad_client.h"
#include "platform/settings.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace Platform {

/// Raises its callbacks on a thread of its own, as a network's client does. The setting "ad_fill" says what fills.
class PlaceholderAdClient final : public LocalAdClient {
private:
    void Raise(std::function<void()> callback) override;
    bool Fill(AdKind kind, const AdRequest&) override { return Fill_.Has(kind); }
    void ShowBanner(AdSize size) override;
    void HideBanner() override;
    void ShowFullScreen(AdKind kind, std::function<void(Ending)> onEnded) override;

    void RunCallbacks(const std::stop_token& stop);

    const AdFill Fill_ = Settings::Current().Get<AdFill>("ad_fill");
    Ref<SceneObject> Banner_;

    std::mutex Mutex_;
    std::condition_variable_any Raised_;
    std::deque<std::function<void()>> Callbacks_;
    /// Last, so that it has ended before the rest is destroyed.
    std::jthread Thread_{[this](const std::stop_token& stop) { RunCallbacks(stop); }};
};

} // namespace Platform
