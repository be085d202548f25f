/*
 * Shows house ads in two views that share picking a link, showing its picture, reporting it and
 * opening it on a click. Initialize must run first, since the buttons do nothing until it has
 * wired them. Each Show then stores its callbacks through Open before ShowAnyLink uses them. The
 * banner keeps drawing links in a routine, while the full-screen view draws once and tells its
 * caller when it closes.
 */
#include "services/ads/local_ad_views.h"

#include "engine/core/random.h"
#include "platform/links.h"

namespace Quorrel::Ads {

REGISTER_COMPONENT(LocalBannerView);
REGISTER_COMPONENT(LocalInterstitialView);

void LocalAdView::Describe(Fields& fields)
{
    fields("_AdButton", AdButton_)("_AdImage", AdImage_);
}

void LocalAdView::Initialize()
{
    Object().SetActive(false);
    AdButton_->OnClick.Disconnect(*this);
    AdButton_->OnClick.Connect(*this, &LocalAdView::OnAdClicked);
}

void LocalAdView::Open(LocalAdCallback onAdClick, LocalAdCallback onAdShown)
{
    Object().SetActive(true);
    ClickCallback_ = std::move(onAdClick);
    ShowCallback_ = std::move(onAdShown);
}

void LocalAdView::ShowAnyLink(const LocalAdInfo& info, const std::string& kind)
{
    Link_ = info.AdLinks[static_cast<size_t>(RandomRange(0, static_cast<int>(info.AdLinks.size())))];
    AdImage_->SetSprite(Link_.Sprite);
    // The callback is copied so that it survives its own call, even if the listener opens this
    // view again and replaces the member.
    if (const LocalAdCallback callback = ShowCallback_)
        callback(kind);
}

void LocalAdView::FollowLink() const
{
    // Copies, since the listener may show another ad.
    const LocalAdLink link = Link_;
    if (const LocalAdCallback callback = ClickCallback_)
        callback(link.Name);
    Platform::Links::Current().Open(link.GoogleLink);
}

void LocalBannerView::Show(LocalAdInfo info, LocalAdCallback onAdClick, LocalAdCallback onAdShown)
{
    if (info.AdLinks.empty())
        return Close();
    Open(std::move(onAdClick), std::move(onAdShown));
    AdInfo_ = std::move(info);
    // Without this, an earlier rotation would go on beside the new one and both would change the
    // picture.
    Rotation_.Kill();
    Rotation_ = StartRoutine(Rotate());
}

Routine LocalBannerView::Rotate()
{
    for (;;) {
        // Each draw is reported as a showing of its own, so a banner left open reports again every
        // minute.
        ShowAnyLink(AdInfo_, "Banner");
        co_await Seconds{60};
    }
}

void LocalInterstitialView::Describe(Fields& fields)
{
    LocalAdView::Describe(fields);
    fields("_CloseButton", CloseButton_);
}

void LocalInterstitialView::Initialize()
{
    LocalAdView::Initialize();
    CloseButton_->OnClick.Disconnect(*this);
    CloseButton_->OnClick.Connect(*this, &LocalInterstitialView::Close);
}

void LocalInterstitialView::Show(const LocalAdInfo& info, std::function<void()> onClosed, LocalAdCallback onAdClick,
                                 LocalAdCallback onAdShown)
{
    // Stored before the test for links, because Close is what passes the news on to this callback.
    CloseCallback_ = std::move(onClosed);
    if (info.AdLinks.empty())
        return Close();
    Open(std::move(onAdClick), std::move(onAdShown));
    ShowAnyLink(info, "Interstitial");
}

void LocalInterstitialView::Close()
{
    // Hidden before the callback runs, so a callback that shows the view again does not find it
    // hidden afterwards.
    Object().SetActive(false);
    if (const auto callback = CloseCallback_)
        callback();
}

void LocalInterstitialView::OnAdClicked()
{
    Close();
    FollowLink();
}

} // namespace Quorrel::Ads
