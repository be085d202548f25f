// The adapters that fill the slots from the ad network's client.

#pragma once

#include "engine/core/main_queue.h"
#include "services/ads/ad_adapters.h"

#include <functional>
#include <mutex>

namespace Quorrel::Ads {

template <typename Base>
class NetworkAdapter : public Base {
protected:
    Platform::AdRequest CreateAdRequest() const { return {.UnitCode = this->Code_}; }

    /// A callback for the client's thread, which does nothing once the adapter is gone.
    template <typename Class, typename... Args>
    std::function<void(Args...)> Callback(void (Class::*method)(Args...))
    {
        return [self = this->weak_from_this(), method](Args... args) {
            if (const auto adapter = self.lock())
                (static_cast<Class&>(*adapter).*method)(std::move(args)...);
        };
    }

    /// Hands the report to the main thread.
    void OnAdPaid(const Platform::AdPayment& payment);

private:
    MainQueue& MainQueue_ = MainQueue::Current();
};

/// Only one banner view exists at a time, whichever adapter made it.
class NetworkBanner final : public NetworkAdapter<Banner> {
public:
    void Request() override;
    void Hide() override;
    Platform::AdSize GetSize() const override;
    void OnAdClosed() { OnClosed(); }

private:
    static std::shared_ptr<Platform::BannerView>& View();
};

template <typename Base>
class NetworkFullScreenAdapter : public NetworkAdapter<Base> {
protected:
    void Load(Platform::AdKind kind);

    /// The ad of this kind that was loaded last, by any adapter.
    std::shared_ptr<Platform::FullScreenAd> LoadedAd() const;

    /// Empties the slot when its ad cannot be shown, so that whoever waits is told and another is loaded.
    void ShowLoadedAd(std::function<void()> onRewarded);

private:
    struct Loaded {
        std::mutex Mutex;
        std::shared_ptr<Platform::FullScreenAd> Ad;
    };

    void AdLoadCallback(std::shared_ptr<Platform::FullScreenAd> ad, std::optional<std::string> error);

    const std::shared_ptr<Loaded> Loaded_ = SharedStatic<Loaded>();
};

class NetworkInterstitial final : public NetworkFullScreenAdapter<Interstitial> {
public:
    void Request() override;
    void ShowInterstitial() override;
};

class NetworkReward final : public NetworkFullScreenAdapter<Rewarded> {
public:
    void Request() override;
    void ShowRewarded() override;
};

} // namespace Quorrel::Ads
