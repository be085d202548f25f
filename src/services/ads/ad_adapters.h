// The bases of the adapters that fill the banner, interstitial and rewarded slots.

#pragma once

#include "platform/ad_client.h"
#include "services/ads/ad_slot.h"
#include "services/ads/ad_states.h"

namespace Quorrel::Ads {

class Banner : public AdAdapter<Banner, BannerState> {
public:
    virtual void Hide() { Slot_->State = BannerState::None; }
    virtual void OnLoaded() { Slot_->State = BannerState::Showing; }
    virtual Platform::AdSize GetSize() const { return {}; }

protected:
    Banner() = default;
};

class Interstitial : public AdAdapter<Interstitial, InterstitialState> {
public:
    /// Asks the current adapter, if there is one.
    static void Show();
    static void Destroy() { Slot().State = InterstitialState::None; }

    virtual void ShowInterstitial() { Move(InterstitialState::Ready, InterstitialState::Showing); }
    virtual void OnLoaded() { Slot_->State = InterstitialState::Ready; }
    virtual void OnFailedToShow() { Slot_->State = InterstitialState::None; }

protected:
    Interstitial() = default;
};

class Rewarded : public AdAdapter<Rewarded, RewardedState> {
public:
    /// Asks the current adapter, if there is one.
    static void Show();
    static void Destroy() { Slot().State = RewardedState::None; }
    static void OnRewardClaimed() { Slot().State = RewardedState::None; }

    virtual void ShowRewarded() { Move(RewardedState::Ready, RewardedState::Showing); }
    virtual void OnLoaded() { Slot_->State = RewardedState::Ready; }
    virtual void OnFailedToShow() { Slot_->State = RewardedState::None; }
    virtual void OnRewarded() { Slot_->State = RewardedState::Rewarded; }

    /// An earned reward stays in the slot until it is claimed.
    void OnClosed() override;

protected:
    Rewarded() = default;
};

} // namespace Quorrel::Ads
