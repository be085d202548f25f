// Showing and closing through the slots.

#include "services/ads/ad_adapters.h"

namespace Quorrel::Ads {

void Interstitial::Show()
{
    if (const auto adapter = Current())
        adapter->ShowInterstitial();
}

void Rewarded::Show()
{
    if (const auto adapter = Current())
        adapter->ShowRewarded();
}

void Rewarded::OnClosed()
{
    if (const RewardedState state = Slot_->State; state != RewardedState::Rewarded)
        Move(state, RewardedState::None);
}

} // namespace Quorrel::Ads
