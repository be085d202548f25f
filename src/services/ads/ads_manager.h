// Keeps the three ad slots filled from their cascades, and tells the game of their states.

#pragma once

#include "engine/scene/component.h"
#include "foundation/config/ad_cascade.h"
#include "services/ads/ad_adapters.h"
#include "services/ads/ad_info.h"
#include "services/ads/user_lvt.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Quorrel::Ads {

using BannerStateChangeEvent = Signal<BannerState>;
using InterstitialStateChangeEvent = Signal<InterstitialState>;
using RewardedStateChangeEvent = Signal<RewardedState>;
using OnAdClickedEvent = Signal<const std::string&>;
using OnAdShownEvent = Signal<const std::string&>;

/// The slots are sampled four times a second, and listeners hear only of the states found then. A listener ends with
/// its `owner`.
class AdsManager final : public Component {
public:
    /// Throws when there is none.
    static AdsManager& Instance();
    static bool IsInitialized();

    void Describe(Fields& fields) override;

    /// With no cascade the authored one is used. Drops the listeners of every event but `OnUserLVTChanged`.
    void Initialize(const std::optional<AdCascade>& adCascade, bool canUpdateBanner, bool canUpdateInt,
                    bool canUpdateRewarded);
    /// Takes effect at the next poll. An empty cascade is ignored.
    void UpdateAdCascade(const std::optional<AdCascade>& cascade);
    void StopAds();
    void ResumeUpdate();
    void ToggleBannerUpdate(bool on) { CanUpdateBanner_ = on; }
    void ToggleInterstitialUpdate(bool on) { CandUpdateInterstitial_ = on; }
    void ToggleRewardedUpdate(bool on) { CanUpdateRewarded_ = on; }

    void RequestBanner();
    /// The next poll hides it.
    void HideBanner();
    /// Whether the game wants a banner: of `RequestBanner` and `HideBanner`, the first was called last.
    bool CanShowBanner() const { return CanShowBanner_; }
    BannerState GetBannerState() const { return Banner::State(); }
    Platform::AdSize BannerSize() const { return BannerSize_; }
    void RegisterBannerCallback(const Referable& owner, std::function<void(BannerState)> listener);
    void UnRegisterBannerCallback(const Referable& owner) { OnBannerStateChange.Disconnect(owner); }

    bool HasInterstitial() const { return GetInterstitialState() == InterstitialState::Ready; }
    InterstitialState GetInterstitialState() const { return Interstitial::State(); }
    void ShowInterstitial();
    void ClearInterstitials() { Interstitial::Destroy(); }
    void RegisterInterstitialCallback(const Referable& owner, std::function<void(InterstitialState)> listener);
    void UnRegisterInterstitialCallback(const Referable& owner) { OnInterstitialStateChange.Disconnect(owner); }

    bool HasRewarded() const { return GetRewardedState() == RewardedState::Ready; }
    /// From the moment that one is shown until a poll reports how it ended, which may be after the game has resumed.
    bool AwaitsRewardedOutcome() const { return PrevRewardedState_ == RewardedState::Showing; }
    RewardedState GetRewardedState() const { return Rewarded::State(); }
    /// Either callback may be empty. They are called by a later poll, so they capture a `Ref`, never a bare `this`.
    void ShowRewarded(std::function<void()> onReward, std::function<void()> onCancel);
    void ClearRewarded() { Rewarded::Destroy(); }
    void RegisterRewardedCallback(const Referable& owner, std::function<void(RewardedState)> listener);
    void UnRegisterRewardedCallback(const Referable& owner) { OnRewardedStateChange.Disconnect(owner); }

    void RegisterLocalAdClickCallback(const Referable& owner, std::function<void(const std::string&)> listener);
    void UnRegisterLocalAdClickCallback(const Referable& owner) { OnLocalAdClicked.Disconnect(owner); }
    void RegisterLocalAdShownCallback(const Referable& owner, std::function<void(const std::string&)> listener);
    void UnRegisterLocalShowClickCallback(const Referable& owner) { OnLocalAdShown.Disconnect(owner); }

    /// The lifetime revenue, in millionths of the currency's unit.
    int64_t GetUserLVT() const { return UserLVT_ ? UserLVT_->LVT() : 0; }

    BannerStateChangeEvent OnBannerStateChange;
    InterstitialStateChangeEvent OnInterstitialStateChange;
    RewardedStateChangeEvent OnRewardedStateChange;
    OnAdClickedEvent OnLocalAdClicked;
    OnAdShownEvent OnLocalAdShown;
    UserLVTChangedEvent OnUserLVTChanged;

private:
    /// One kind's adapters by lower-cased key, and the order in which they are tried.
    template <typename Kind>
    struct Sources {
        Essentials::UDictionary<std::string, std::shared_ptr<Kind>> Adapters;
        std::vector<std::shared_ptr<Kind>> Cascade;

        template <typename Adapter>
        void CreateAdapters(const AdDataDictionary& units);
        void Order(const std::string& keys);
    };

    void OnCreated() override;
    void OnPauseChanged(bool paused) override;
    void OnQuit() override { SaveUserLVT(); }

    void InitializeCascade();
    Routine Poll();
    void UpdateInterstitials();
    void UpdateRewarded();
    template <typename Kind>
    void Refill(const Sources<Kind>& sources);

    void UpdateBanners();
    void HideAllBanners();
    Routine GetBanner();
    Routine RefreshPremiumBanner();

    void InitializeUserLVT();
    void OnPaidEvent(LVT_SOURCE source, const UserLVTPaidEventData& report);
    void SaveUserLVT();

    /// The least seconds between an interstitial's or a rewarded ad's last request and a new walk of its cascade.
    float CascadeRequestDelay_ = 30;
    AdDataDictionary BannerData_;
    AdDataDictionary InterstitialData_;
    AdDataDictionary RewardedData_;
    AdCascade Cascade_;

    Sources<Banner> Banners_;
    Sources<Interstitial> Interstitials_;
    Sources<Rewarded> RewardedAds_;
    bool CanUpdateBanner_ = true;
    bool CandUpdateInterstitial_ = true;
    bool CanUpdateRewarded_ = true;
    bool CascadeChanged_ = false;
    bool Initialized_ = false;
    RoutineHandle Poll_;

    bool CanShowBanner_ = false;
    Platform::AdSize BannerSize_;
    RoutineHandle BannerWalk_;
    RoutineHandle BannerRefresh_;

    BannerState PrevBannerState_ = BannerState::None;
    InterstitialState PrevIntState_ = InterstitialState::None;
    RewardedState PrevRewardedState_ = RewardedState::None;
    std::function<void()> OnReward_;
    std::function<void()> OnCancel_;

    std::optional<UserLVT> UserLVT_;
};

} // namespace Quorrel::Ads
