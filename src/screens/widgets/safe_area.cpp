/*
 * Turns the safe area into fractions of the display and sets them as the object's anchors, with
 * the bottom edge raised by the banner's height. `AdjustScreen` stores that height and `Fit` reads
 * it, so a resize repeats the fit with the same banner. The second component decides from the
 * banner's state whether there is a height to pass on.
 */
#include "screens/widgets/safe_area.h"

#include "engine/render/display.h"
#include "engine/scene/placement.h"
#include "services/ads/ads_manager.h"

namespace Brevanto::Sudoku::UI {

REGISTER_COMPONENT(AdjustRectForSafeArea);
REGISTER_COMPONENT(AdjustRectForSafeAreaAndBanner);

using Quorrel::Ads::AdsManager;
using Quorrel::Ads::BannerState;

void AdjustRectForSafeArea::AdjustScreen(bool useBanner, float bannerHeight)
{
    BannerHeight_ = useBanner ? bannerHeight : 0;
    // `AdjustScreen` runs again with each banner callback, but the display must be connected only
    // once.
    if (!std::exchange(FollowsDisplay_, true))
        Display::Current().OnResized.Connect(*this, &AdjustRectForSafeArea::Fit);
    Fit();
}

void AdjustRectForSafeArea::Fit()
{
    const Vec2 size = Display::Current().Size();
    const Rect safe = Display::Current().SafeArea();
    // On a display of 1000 by 2000 with a safe area of full width from 100 to 1900 and a banner of
    // 100, the anchors are (0, 0.1) and (1, 0.95).
    Place().SetAnchors({safe.x / size.x, (safe.y + BannerHeight_) / size.y},
                       {safe.Max().x / size.x, safe.Max().y / size.y});
}

void AdjustRectForSafeAreaAndBanner::Describe(Fields& fields)
{
    fields("adjustForSafeArea", adjustForSafeArea)("adjustForBannerAd", adjustForBannerAd);
}

void AdjustRectForSafeAreaAndBanner::AdjustForSafeArea()
{
    if (!adjustForSafeArea)
        return;
    if (AdsManager::IsInitialized()) {
        AdsManager& ads = AdsManager::Instance();
        if (!std::exchange(CallbackRegistered_, true))
            ads.RegisterBannerCallback(*this, [this](BannerState state) { OnBannerCallback(state); });
        // A banner that shows already is fitted now; in any other state the safe area alone is
        // used until a callback comes.
        if (ads.GetBannerState() == BannerState::Showing)
            return OnBannerCallback(BannerState::Showing);
    }
    ForceAdjustScreen();
}

void AdjustRectForSafeAreaAndBanner::OnBannerCallback(BannerState state)
{
    // Room is kept from the request on, before the banner appears. In other states but `None`, it
    // is kept as long as the banner still has a height.
    const bool expected = state == BannerState::Requesting || state == BannerState::Showing;
    const bool stillThere = state != BannerState::None && AdsManager::Instance().BannerSize().Height > 0;
    AdjustScreen(adjustForBannerAd && (expected || stillThere), Banner_.Height());
}

} // namespace Brevanto::Sudoku::UI
