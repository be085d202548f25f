// An ad client with no network behind it: the order of its callbacks, whatever stands in for the ads.

#pragma once

#include "engine/core/main_queue.h"
#include "engine/data/fields.h"
#include "platform/ad_client.h"

namespace Platform {

/// Which kinds of ad are there to be loaded.
struct AdFill {
    bool Banner = false;
    bool Interstitial = false;
    bool Rewarded = false;

    bool Has(AdKind kind) const;

    void Describe(Fields& fields) { fields("banner", Banner)("interstitial", Interstitial)("rewarded", Rewarded); }
};

class LocalAdClient : public AdClient {
public:
    void Initialize(std::function<void()> onReady) override;
    std::shared_ptr<BannerView> LoadBanner(const AdRequest& request, BannerEvents events) override;
    void LoadFullScreen(AdKind kind, const AdRequest& request, LoadCallback onAnswer) override;

protected:
    enum class Ending { Watched, ClosedEarly, Failed };

    /// Runs a callback of the game's later, and after those raised before it.
    virtual void Raise(std::function<void()> callback) = 0;

    /// Answers whether the request is filled.
    virtual bool Fill(AdKind kind, const AdRequest& request) = 0;
    virtual std::optional<AdPayment> Payment() const { return std::nullopt; }

    virtual void ShowBanner(AdSize size) = 0;
    virtual void HideBanner() = 0;

    /// The game is in the background from this call on. Calls `onEnded` on the main thread.
    virtual void ShowFullScreen(AdKind kind, std::function<void(Ending)> onEnded) = 0;

private:
    class LocalBanner;
    class LocalFullScreenAd;

    void Pay(std::function<void(const AdPayment&)> onPaid);
    void Present(AdKind kind, const FullScreenAdEvents& events);

    MainQueue& MainQueue_ = MainQueue::Current();
};

} // namespace Platform
