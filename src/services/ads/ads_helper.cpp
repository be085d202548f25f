// The display rules for ads.

#include "services/ads/ads_helper.h"

#include "foundation/analytics/analytics_manager.h"
#include "model/progress/statistics_manager.h"
#include "model/settings/config_data.h"
#include "services/ads/ads_manager.h"
#include "services/store_link.h"

namespace Brevanto::Sudoku::AdsHelper {

using Analytics::AnalyticsManager;
using Quorrel::Ads::AdsManager;
using Quorrel::Ads::BannerState;
using Quorrel::Ads::InterstitialState;

bool CanShowInterstitial(int value, bool testing)
{
    if (testing)
        return true;
    const ConfigData& config = StoreLink::Current().Config();
    if (value < config.InterstitialRequiredVictories)
        return false;
    const int step = config.InterstitialVictoryStep;
    return step <= 0 || StatisticsManager::StatsData().TotalGames % step == 0;
}

void ShowInterstitial(const Referable& owner, std::function<void(InterstitialState)> OnInterstitialCallback, int value,
                      bool testing)
{
    if (CanShowInterstitial(value, testing)) {
        AdsManager& ads = AdsManager::Instance();
        if (ads.HasInterstitial()) {
            // Set first, so that the save made as the ad sends the game to the background has it.
            StoreLink::Current().Config().Interstitial_FirstBeenShown = true;
            ads.ShowInterstitial();
            if (OnInterstitialCallback)
                ads.RegisterInterstitialCallback(owner, std::move(OnInterstitialCallback));
            AnalyticsManager::Instance().LogShowInterstitial();
            return;
        }
        AnalyticsManager::Instance().LogInterstitialFail();
    }
    if (OnInterstitialCallback)
        OnInterstitialCallback(InterstitialState::None);
}

void ShowRewarded(std::function<void()> OnRewardedShowed, std::function<void()> OnRewardedCancelled,
                  std::function<void()> OnNoRewarded)
{
    if (!AdsManager::Instance().HasRewarded()) {
        if (OnNoRewarded)
            OnNoRewarded();
        return;
    }
    AdsManager::Instance().ShowRewarded(std::move(OnRewardedShowed), [OnRewardedCancelled] {
        if (OnRewardedCancelled)
            OnRewardedCancelled();
        AnalyticsManager::Instance().LogRewardedCanceled();
    });
}

void ShowBanner(int value)
{
    if (ShouldShowBanner(value))
        AdsManager::Instance().RequestBanner();
}

bool ShouldShowBanner(int)
{
    // A banner that the next poll is going to hide is as good as gone.
    return !IsBannerShowing() || !AdsManager::Instance().CanShowBanner();
}

bool CanShowBanner(int)
{
    return true;
}

bool IsBannerShowing()
{
    const BannerState state = AdsManager::Instance().GetBannerState();
    return state == BannerState::Showing || state == BannerState::Requesting;
}

void HideBanner()
{
    AdsManager::Instance().HideBanner();
}

} // namespace Brevanto::Sudoku::AdsHelper
