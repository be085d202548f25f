// Fitters that keep a child of the root canvas clear of notches, system bars and the banner.

#pragma once

#include "engine/scene/component.h"
#include "screens/widgets/banner_room.h"
#include "services/ads/ad_states.h"

namespace Brevanto::Sudoku::UI {

/// Fits at its start, and again whenever the display is resized.
class AdjustRectForSafeArea : public Component {
public:
    /// Anchors the object to the safe area, less `bannerHeight` pixels at the bottom with `useBanner`.
    void AdjustScreen(bool useBanner, float bannerHeight);

protected:
    void OnStart() override { AdjustScreen(false, 0); }

private:
    void Fit();

    float BannerHeight_ = 0;
    bool FollowsDisplay_ = false;
};

/// Hears of banners only when the ad manager is initialised by the time it starts.
class AdjustRectForSafeAreaAndBanner final : public AdjustRectForSafeArea {
public:
    /// Off, it does nothing at all.
    bool adjustForSafeArea = true;
    bool adjustForBannerAd = true;

    void Describe(Fields& fields) override;

    void AdjustForSafeArea();
    void OnBannerCallback(Quorrel::Ads::BannerState state);
    /// Fits the safe area alone.
    void ForceAdjustScreen() { AdjustScreen(false, 0); }

private:
    void OnStart() override { AdjustForSafeArea(); }

    bool CallbackRegistered_ = false;
    BannerRoom Banner_;
};

} // namespace Brevanto::Sudoku::UI
