// The banner and the full-screen view of house ads.

#pragma once

#include "engine/ui/button.h"
#include "services/ads/local_ad_info.h"

#include <functional>

namespace Quorrel::Ads {

/// A click tells the link's name, a showing the kind of ad. It may be empty.
using LocalAdCallback = std::function<void(const std::string&)>;

/// A picture that opens its link when it is tapped.
class LocalAdView : public Component {
public:
    void Describe(Fields& fields) override;

    /// Hides the view and wires its buttons.
    virtual void Initialize();

protected:
    void Open(LocalAdCallback onAdClick, LocalAdCallback onAdShown);
    /// `info` must have links.
    void ShowAnyLink(const LocalAdInfo& info, const std::string& kind);
    virtual void OnAdClicked() { FollowLink(); }
    void FollowLink() const;

private:
    Ref<Button> AdButton_;
    Ref<Image> AdImage_;
    LocalAdCallback ClickCallback_;
    LocalAdCallback ShowCallback_;
    LocalAdLink Link_;
};

class LocalBannerView final : public LocalAdView {
public:
    /// Draws a new link every minute. With no links it closes.
    void Show(LocalAdInfo info, LocalAdCallback onAdClick, LocalAdCallback onAdShown);
    void Close() { Object().SetActive(false); }

private:
    Routine Rotate();

    LocalAdInfo AdInfo_;
    RoutineHandle Rotation_;
};

class LocalInterstitialView final : public LocalAdView {
public:
    void Describe(Fields& fields) override;
    void Initialize() override;

    /// With no links it closes at once, and says so.
    void Show(const LocalAdInfo& info, std::function<void()> onClosed, LocalAdCallback onAdClick,
              LocalAdCallback onAdShown);

private:
    void Close();
    void OnAdClicked() override;

    Ref<Button> CloseButton_;
    std::function<void()> CloseCallback_;
};

} // namespace Quorrel::Ads
