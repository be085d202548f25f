// The popup that announces a reward.

#pragma once

#include "engine/motion/animator.h"
#include "engine/render/label.h"
#include "engine/render/sprite.h"
#include "foundation/essentials/udictionary.h"
#include "model/events/game_events.h"

namespace Brevanto::Sudoku::Legacy {

using RewardImagesDictionary = Quorrel::Essentials::UDictionary<RewardType, Sprite>;

class RewardPanel final : public Component {
public:
    void Describe(Fields& fields) override;
    bool OnCall(std::string_view name, std::string_view argument) override;

    void StartReward(const StartRewardEvent& rewardEvent);
    /// Dispatches `FinishRewardEvent` once it has gone.
    void Close();

private:
    // The names of the reward animator's parameters. The panel itself sets only `Active`.
    static constexpr std::string_view Hints = "Hints";
    static constexpr std::string_view LevelUp = "LevelUp";
    static constexpr std::string_view DailyCup = "DailyCup";
    static constexpr std::string_view Active = "Active";

    Routine InternalClose();

    Ref<Animator> RewardAnimator_;
    Ref<Label> LevelLabel_;
    Ref<Label> LevelShadowLabel_;
    Ref<Label> RewardLabel_;
    Ref<Label> RewardShadowLabel_;

    RewardType ActiveReward_ = RewardType::None;
    int32_t Amount_ = 0;
    RoutineHandle CloseCR_;
};

} // namespace Brevanto::Sudoku::Legacy
