// The popup for a won game.

#pragma once

#include "engine/motion/animator.h"
#include "engine/render/label.h"
#include "engine/ui/button.h"
#include "model/puzzle/puzzle_score_result.h"

#include <memory>

namespace Brevanto::Sudoku::Legacy {

class VictoryView final : public Component {
public:
    void Describe(Fields& fields) override;
    bool OnCall(std::string_view name, std::string_view argument) override;

    /// Shows the popup. It sends no score: a result comes from the store, which has sent it already.
    void SetResult(std::shared_ptr<PuzzleScoreResult> result);
    /// Only hides its button.
    void OpenReward() { SetActive(RewardButton_, false); }
    /// Dispatches `VictoryViewClosedEvent` as it goes.
    void Close();
    void NewGame();

private:
    static constexpr std::string_view AnimatorID_On = "On";

    Routine InternalClose();

    Ref<Animator> Animator_;
    Ref<Label> PuzzleRewardLabel_;
    Ref<Label> RewardButtonLabel_;
    Ref<Label> ElapsedTimeValue_;
    Ref<Label> AverageTimeValue_;
    Ref<Label> BestTimeValue_;
    Ref<Label> WorldPosValue_;
    Ref<Button> RewardButton_;
    Ref<Button> NewGameButton_;
    Ref<SceneObject> RewardPanel_;

    std::shared_ptr<PuzzleScoreResult> Result_;
    bool Closing_ = false;
};

} // namespace Brevanto::Sudoku::Legacy
