// The ad manager's total of what ads have paid.

#include "services/ads/ads_manager.h"

namespace Quorrel::Ads {

void AdsManager::InitializeUserLVT()
{
    UserLVT_ = UserLVT::Load(UserLVT::FileName);

    const auto listen = [this](UserLVTPaidEvent& event, LVT_SOURCE source) {
        // Disconnecting first keeps a second call of this method from connecting twice, which
        // would count each payment double.
        event.Disconnect(*this);
        event.Connect(*this, [this, source](const UserLVTPaidEventData& report) { OnPaidEvent(source, report); });
    };
    listen(Banner::Slot().OnUserLVTPaidEvent, LVT_SOURCE::BANNER);
    listen(Interstitial::Slot().OnUserLVTPaidEvent, LVT_SOURCE::INTERSTITIAL);
    listen(Rewarded::Slot().OnUserLVTPaidEvent, LVT_SOURCE::REWARDED);
}

void AdsManager::OnPaidEvent(LVT_SOURCE source, const UserLVTPaidEventData& report)
{
    // The order matters: the payment is in the total and saved before listeners of the change hear
    // of it.
    UserLVT_->UpdateLVT(report.ammount);
    SaveUserLVT();
    OnUserLVTChanged.Raise({report, GetUserLVT(), source});
}

void AdsManager::OnPauseChanged(bool paused)
{
    if (paused)
        SaveUserLVT();
}

void AdsManager::SaveUserLVT()
{
    // A pause may come before InitializeUserLVT has loaded the total, and then there is nothing to
    // save.
    if (UserLVT_)
        UserLVT_->Save();
}

} // namespace Quorrel::Ads
