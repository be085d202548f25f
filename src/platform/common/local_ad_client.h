// An ad client with no network behind it: the order of its callbacks, whatever stands in for the ads.

#pragma once

#include "platform/ad_client.h"

namespace Platform {

/// Which kinds of ad are there to be loaded.
struct AdFill {
    bool Banner = false;
    bool Interstitial = false;
    bool Rewarded = false;

    bool Has(AdKind kind) const;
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

    virtual AdSize ShowBanner() = 0;
    virtual void HideBanner() = 0;

    /// Puts the game in the background and the ad in front of it, then calls `onEnded` on the main thread.
    virtual void ShowFullScreen(AdKind kind, std::function<void(Ending)> onEnded) = 0;
    /// Called by `Raise`'s thread once the game has been told how the ad ended.
    virtual void ReturnToGame() = 0;

private:
    class LocalBanner;
    class LocalFullScreenAd;

    void Pay(std::function<void(const AdPayment&)> onPaid);
};

} // namespace Platform
