// The ad manager's banner slot.

#include "services/ads/ads_manager.h"

#include <utility>

namespace Quorrel::Ads {
namespace {

/// After a source fails, the cascade is walked again this much later, so that the preferred source gets another chance.
constexpr float BannerRefreshSeconds = 300;

} // namespace

void AdsManager::RequestBanner()
{
    CanShowBanner_ = true;
    if (!BannerWalk_.IsRunning())
        BannerWalk_ = StartRoutine(GetBanner());
}

void AdsManager::HideBanner()
{
    CanShowBanner_ = false;
    BannerRefresh_.Kill();
}

void AdsManager::RegisterBannerCallback(const Referable& owner, std::function<void(BannerState)> listener)
{
    OnBannerStateChange.Connect(owner, std::move(listener));
}

void AdsManager::UpdateBanners()
{
    if (!CanShowBanner_ && Banner::State() != BannerState::None)
        HideAllBanners();

    if (const BannerState state = Banner::State(); state != std::exchange(PrevBannerState_, state)) {
        const auto current = Banner::Current();
        BannerSize_ = current ? current->GetSize() : Platform::AdSize{};
        OnBannerStateChange.Raise(state);
    }
}

void AdsManager::HideAllBanners()
{
    for (const auto& [key, adapter] : Banners_.Adapters)
        adapter->Hide();
}

Routine AdsManager::GetBanner()
{
    const std::vector<std::shared_ptr<Banner>> cascade = Banners_.Cascade;
    if (cascade.empty())
        co_return;

    BannerRefresh_.Kill();
    if (Banner::State() != BannerState::None) {
        HideAllBanners();
        co_await NextFrame{};
        if (!CanShowBanner_)
            co_return;
    }

    for (const auto& adapter : cascade) {
        adapter->Request();
        co_await Until([] { return Banner::State() != BannerState::Requesting; });
        BannerSize_ = {};
        if (!CanShowBanner_)
            co_return;
        if (Banner::State() == BannerState::Showing) {
            BannerSize_ = adapter->GetSize();
            co_return;
        }
        BannerRefresh_.Kill();
        BannerRefresh_ = StartRoutine(RefreshPremiumBanner());
    }
    Banner::OnCascadeFailed();
}

Routine AdsManager::RefreshPremiumBanner()
{
    co_await Seconds{BannerRefreshSeconds};
    RequestBanner();
}

} // namespace Quorrel::Ads
