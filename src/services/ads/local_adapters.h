// The adapters that fill the slots with house ads.

#pragma once

#include "services/ads/ads_manager.h"
#include "services/ads/local_ad_views.h"

namespace Quorrel::Ads {

/// Holds the two views.
class LocalAdAdapter final : public Component {
public:
    void Describe(Fields& fields) override;

    void Initialize();
    void ShowBanner(const LocalAdInfo& info, LocalAdCallback onAdClick, LocalAdCallback onAdShown);
    void CloseBanner();
    void ShowInterstitial(const LocalAdInfo& info, std::function<void()> onClosed, LocalAdCallback onAdClick,
                          LocalAdCallback onAdShown);

private:
    Ref<LocalInterstitialView> InterstitialView_;
    Ref<LocalBannerView> BannerView_;
};

template <typename Base>
class LocalSlotAdapter : public Base {
public:
    /// The two events must outlive the views, as those of the ad manager do.
    LocalSlotAdapter(LocalAdAdapter& adapter, LocalAdInfo info, const OnAdClickedEvent& onAdClick,
                     const OnAdShownEvent& onAdShown)
        : Adapter_(adapter), AdInfo_(std::move(info)),
          OnAdClick_(std::bind_front(&OnAdClickedEvent::Raise, &onAdClick)),
          OnAdShown_(std::bind_front(&OnAdShownEvent::Raise, &onAdShown))
    {
    }

    /// Loads within the call. With no links it fails, so that a cascade goes on to its next source.
    void Request() override
    {
        Base::Request();
        if (AdInfo_.AdLinks.empty())
            this->OnFailedToLoad();
        else
            this->OnLoaded();
    }

protected:
    const Ref<LocalAdAdapter> Adapter_;
    const LocalAdInfo AdInfo_;
    const LocalAdCallback OnAdClick_;
    const LocalAdCallback OnAdShown_;
};

class LocalBanner final : public LocalSlotAdapter<Banner> {
public:
    using LocalSlotAdapter::LocalSlotAdapter;

    void Request() override;
    void Hide() override;
};

class LocalInterstitial final : public LocalSlotAdapter<Interstitial> {
public:
    using LocalSlotAdapter::LocalSlotAdapter;

    void ShowInterstitial() override;
};

} // namespace Quorrel::Ads
