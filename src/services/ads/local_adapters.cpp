/*
 * Joins the ad slots to the house-ad views. The slot classes run their base's step first and then
 * have LocalAdAdapter show or close the matching view, handing on the ad data and the click and
 * shown callbacks.
 */
#include "services/ads/local_adapters.h"

namespace Quorrel::Ads {

REGISTER_COMPONENT(LocalAdAdapter);

void LocalAdAdapter::Describe(Fields& fields)
{
    fields("_InterstitialView", InterstitialView_)("_BannerView", BannerView_);
}

void LocalAdAdapter::Initialize()
{
    InterstitialView_->Initialize();
    BannerView_->Initialize();
}

void LocalAdAdapter::ShowBanner(const LocalAdInfo& info, LocalAdCallback onAdClick, LocalAdCallback onAdShown)
{
    BannerView_->Show(info, std::move(onAdClick), std::move(onAdShown));
}

void LocalAdAdapter::CloseBanner()
{
    BannerView_->Close();
}

void LocalAdAdapter::ShowInterstitial(const LocalAdInfo& info, std::function<void()> onClosed,
                                      LocalAdCallback onAdClick, LocalAdCallback onAdShown)
{
    InterstitialView_->Show(info, std::move(onClosed), std::move(onAdClick), std::move(onAdShown));
}

void LocalBanner::Request()
{
    // This reports the load as done or failed before the view is touched. With no links the call
    // below merely closes the banner.
    LocalSlotAdapter::Request();
    Adapter_->ShowBanner(AdInfo_, OnAdClick_, OnAdShown_);
}

void LocalBanner::Hide()
{
    Banner::Hide();
    Adapter_->CloseBanner();
}

void LocalInterstitial::ShowInterstitial()
{
    Interstitial::ShowInterstitial();
    // The bound shared pointer keeps this slot alive for as long as the view holds the callback.
    Adapter_->ShowInterstitial(AdInfo_, std::bind_front(&Interstitial::OnClosed, shared_from_this()), OnAdClick_,
                               OnAdShown_);
}

} // namespace Quorrel::Ads
