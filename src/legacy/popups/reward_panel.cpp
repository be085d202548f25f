/*
 * Shows one reward at a time and reports when it has been dismissed. StartReward stores the reward
 * and raises the animator's flag. Close lowers the flag and starts a routine that, a second later,
 * hides the object and sends the stored type and amount in FinishRewardEvent.
 */
#include "legacy/popups/reward_panel.h"

#include "engine/scene/scene_object.h"
#include "legacy/common/dispatch.h"
#include "legacy/common/named_calls.h"

namespace Brevanto::Sudoku::Legacy {

REGISTER_COMPONENT(RewardPanel);

void RewardPanel::Describe(Fields& fields)
{
    fields("_RewardAnimator", RewardAnimator_)("_LevelLabel", LevelLabel_)("_LevelShadowLabel", LevelShadowLabel_);
    fields("_RewardLabel", RewardLabel_)("_RewardShadowLabel", RewardShadowLabel_);
}

bool RewardPanel::OnCall(std::string_view name, std::string_view)
{
    return CallByName(*this, name, {{"Close", &RewardPanel::Close}});
}

void RewardPanel::StartReward(const StartRewardEvent& rewardEvent)
{
    ActiveReward_ = rewardEvent.RewardType;
    Amount_ = rewardEvent.Amount;
    Object().SetActive(true);
    RewardAnimator_->SetBool(Active, true);
}

void RewardPanel::Close()
{
    // A second routine started during that wait would send the event twice.
    if (CloseCR_.IsRunning())
        return;
    RewardAnimator_->SetBool(Active, false);
    CloseCR_ = StartRoutine(InternalClose());
}

Routine RewardPanel::InternalClose()
{
    co_await Seconds{1};
    Object().SetActive(false);
    Dispatch(FinishRewardEvent(ActiveReward_, Amount_));
}

} // namespace Brevanto::Sudoku::Legacy
