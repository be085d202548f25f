/*
 * Presents the result of a puzzle and offers the ways on from it. SetResult keeps the result,
 * fills the labels and chooses which buttons show. Close lowers the animator's flag and sends
 * VictoryViewClosedEvent a second later. NewGame skips both the wait and that event: it hides the
 * popup at once and asks for a random puzzle of the same difficulty.
 */
#include "legacy/popups/victory_view.h"

#include "foundation/localization/localized_text.h"
#include "legacy/common/dispatch.h"
#include "legacy/common/named_calls.h"
#include "model/progress/statistics_figures.h"
#include "services/ads/ads_manager.h"

namespace Brevanto::Sudoku::Legacy {

REGISTER_COMPONENT(VictoryView);

void VictoryView::Describe(Fields& fields)
{
    fields("_Animator", Animator_)("_PuzzleRewardLabel", PuzzleRewardLabel_)("_RewardButtonLabel", RewardButtonLabel_);
    fields("_ElapsedTimeValue", ElapsedTimeValue_)("_AverageTimeValue", AverageTimeValue_);
    fields("_BestTimeValue", BestTimeValue_)("_WorldPosValue", WorldPosValue_);
    fields("_RewardButton", RewardButton_)("_NewGameButton", NewGameButton_)("_RewardPanel", RewardPanel_);
}

bool VictoryView::OnCall(std::string_view name, std::string_view)
{
    return CallByName(
        *this, name,
        {{"OpenReward", &VictoryView::OpenReward}, {"Close", &VictoryView::Close}, {"NewGame", &VictoryView::NewGame}});
}

void VictoryView::SetResult(std::shared_ptr<PuzzleScoreResult> result)
{
    Result_ = std::move(result);
    // Only this line clears the flag, so without it a popup that was closed once could not be
    // closed again.
    Closing_ = false;
    Object().SetActive(true);
    Animator_->SetBool(AnimatorID_On, true);

    // Neither the result nor its puzzle may be null, as both are dereferenced here.
    const SudokuPuzzle& puzzle = *Result_->SudokuPuzzle;
    SetActive(RewardButton_, Quorrel::Ads::AdsManager::Instance().HasRewarded());
    SetActive(NewGameButton_, !puzzle.IsDaily());
    ElapsedTimeValue_->SetText(StatisticsFigures::TimeText(puzzle.ElapsedSeconds));
    for (const Ref<Label>& unknown : {AverageTimeValue_, BestTimeValue_, WorldPosValue_})
        SetLocalizedTextLiteral(unknown, "...", FontKeyEnum::NORMAL);

    const bool hasReward = puzzle.RewardType != RewardType::None;
    RewardPanel_->SetActive(hasReward);
    if (hasReward) {
        SetLocalizedText(PuzzleRewardLabel_, LocalizationKeyEnum::REWARD_HINTS, FontKeyEnum::NORMAL,
                         {.Args = {puzzle.RewardedHints}});
    } else {
        PuzzleRewardLabel_->SetText({});
    }
}

void VictoryView::Close()
{
    // The exchange returns the old value, so the first call starts the routine and repeated ones
    // do nothing.
    if (!std::exchange(Closing_, true))
        StartRoutine(InternalClose());
}

Routine VictoryView::InternalClose()
{
    Animator_->SetBool(AnimatorID_On, false);
    co_await Seconds{1};
    Dispatch(VictoryViewClosedEvent{});
    Object().SetActive(false);
}

void VictoryView::NewGame()
{
    // Null until the first SetResult, and the difficulty is read through it.
    if (!Result_)
        return;
    Object().SetActive(false);
    Dispatch(InstantStartRandomEvent(Result_->SudokuPuzzle->Difficulty));
}

} // namespace Brevanto::Sudoku::Legacy
