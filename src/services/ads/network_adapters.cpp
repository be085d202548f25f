// Turns requests into loads on the ad client, and its callbacks into slot states.

#include "services/ads/network_adapters.h"

#include "engine/core/log.h"

namespace Quorrel::Ads {

// Copies the payment into a plain report, so nothing of the client's object is needed later. The
// amount stays in millionths: 2500 stands for 0.0025 of the currency's unit.
template <typename Base>
void NetworkAdapter<Base>::OnAdPaid(const Platform::AdPayment& payment)
{
    const UserLVTPaidEventData report{
        .ammount = payment.Micros,
        .currency = payment.Currency,
        .precision = NameOf(payment.Precision),
        .precisionInt = static_cast<int32_t>(payment.Precision),
        .adUnit = this->Code_,
        .network = payment.Network,
    };
    // Callback holds only a weak reference, which is tested when the main queue runs the task, so
    // an adapter that is gone by then is skipped.
    MainQueue_.Post(std::bind(Callback(&Base::OnPaidEvent), report));
}

std::shared_ptr<Platform::BannerView>& NetworkBanner::View()
{
    return Static<std::shared_ptr<Platform::BannerView>>();
}

void NetworkBanner::Request()
{
    Banner::Request();
    // The old view is destroyed before the new load, which keeps to one view even if another
    // adapter made the old one.
    if (View())
        View()->Destroy();
    const Platform::BannerEvents events{
        .OnLoaded = Callback(&Banner::OnLoaded),
        .OnFailedToLoad = Callback(&Banner::OnFailedToLoad),
        .OnPaid = Callback(&NetworkBanner::OnAdPaid),
    };
    View() = Platform::AdClient::Current().LoadBanner(CreateAdRequest(), events);
}

void NetworkBanner::Hide()
{
    Banner::Hide();
    // The slot's own hiding is already done, so a failure in the client's view is logged and goes
    // no further.
    try {
        if (View())
            View()->Hide();
    } catch (const std::exception& error) {
        LogException(error);
    }
}

Platform::AdSize NetworkBanner::GetSize() const
{
    return View() ? View()->Size() : Platform::AdSize{};
}

template <typename Base>
void NetworkFullScreenAdapter<Base>::Load(Platform::AdKind kind)
{
    Platform::AdClient::Current().LoadFullScreen(kind, this->CreateAdRequest(),
                                                 this->Callback(&NetworkFullScreenAdapter::AdLoadCallback));
}

template <typename Base>
void NetworkFullScreenAdapter<Base>::AdLoadCallback(std::shared_ptr<Platform::FullScreenAd> ad,
                                                    std::optional<std::string> error)
{
    // An error counts as a failure even when an ad came with it.
    if (!ad || error) {
        this->OnFailedToLoad();
        return;
    }
    {
        // The lock ends with this block, before OnLoaded. Were it still held, a listener that
        // reached LoadedAd on this thread would lock the same mutex twice.
        const std::scoped_lock lock(Loaded_->Mutex);
        Loaded_->Ad = std::move(ad);
    }
    this->OnLoaded();
}

template <typename Base>
std::shared_ptr<Platform::FullScreenAd> NetworkFullScreenAdapter<Base>::LoadedAd() const
{
    // The returned pointer is a copy, so the caller's ad stays alive after the lock is released,
    // even if a new load replaces it.
    const std::scoped_lock lock(Loaded_->Mutex);
    return Loaded_->Ad;
}

template <typename Base>
void NetworkFullScreenAdapter<Base>::ShowLoadedAd(std::function<void()> onRewarded)
{
    const auto ad = LoadedAd();
    if (!ad || !ad->CanShow()) {
        // No ad was shown, so no closing callback will come to end the Showing state.
        this->Move(Base::SlotState::Showing, Base::SlotState::None);
        return;
    }
    ad->Show({
        .OnRewarded = std::move(onRewarded),
        .OnClosed = this->Callback(&Base::OnClosed),
        .OnFailedToShow = this->Callback(&Base::OnFailedToShow),
        .OnPaid = this->Callback(&NetworkFullScreenAdapter::OnAdPaid),
    });
}

void NetworkInterstitial::Request()
{
    Interstitial::Request();
    // The previous ad is released at the client before its successor is asked for.
    if (const auto previous = LoadedAd())
        previous->Destroy();
    Load(Platform::AdKind::Interstitial);
}

void NetworkInterstitial::ShowInterstitial()
{
    // A second call while the ad is up must not show it again.
    if (State() == InterstitialState::Showing)
        return;
    Interstitial::ShowInterstitial();
    ShowLoadedAd({});
}

void NetworkReward::Request()
{
    Rewarded::Request();
    Load(Platform::AdKind::Rewarded);
}

void NetworkReward::ShowRewarded()
{
    if (State() == RewardedState::Showing)
        return;
    Rewarded::ShowRewarded();
    // The reward has its own callback, apart from closing, so an ad that is merely closed does not
    // report one.
    ShowLoadedAd(Callback(&Rewarded::OnRewarded));
}

} // namespace Quorrel::Ads
