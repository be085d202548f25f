// When the game shows which ad. Screens come here rather than to the ad manager.

#pragma once

#include "engine/core/ref.h"
#include "services/ads/ad_states.h"

#include <functional>

namespace Brevanto::Sudoku {

/// Every callback may be empty.
namespace AdsHelper {

/// `value` is the number of games won; `testing` waives the rule.
bool CanShowInterstitial(int value, bool testing);

/// When an ad is shown, the callback hears every later change of the slot for as long as `owner` lives. When none is,
/// it is called at once with `None`.
void ShowInterstitial(const Referable& owner,
                      std::function<void(Quorrel::Ads::InterstitialState)> OnInterstitialCallback, int value,
                      bool testing);

/// The first two callbacks are called in a later frame, so they capture a `Ref`, never a bare `this`.
void ShowRewarded(std::function<void()> OnRewardedShowed, std::function<void()> OnRewardedCancelled,
                  std::function<void()> OnNoRewarded = {});

/// No rule limits banners, so `value` plays no part.
void ShowBanner(int value);
bool ShouldShowBanner(int value);
bool CanShowBanner(int value);
bool IsBannerShowing();
void HideBanner();

} // namespace AdsHelper

/// This platform asks for no consent to use the advertising identifier.
namespace IDFAHelper {

inline void CheckForIDFA() {}
inline void RequestIDFA() {}

} // namespace IDFAHelper

} // namespace Brevanto::Sudoku
