// The end of a game, its rewards, and missions.

#include "engine/core/random.h"
#include "foundation/analytics/analytics_manager.h"
#include "foundation/essentials/macros.h"
#include "foundation/screens/ui_manager.h"
#include "game/store/game_telemetry.h"
#include "game/store/offers.h"
#include "game/store/sudoku_store.h"
#include "model/puzzle/puzzle_score_result.h"
#include "model/puzzle/sudoku_puzzle.h"
#include "model/saturating.h"
#include "services/backend/game_score_service.h"

namespace Brevanto::Sudoku {

// Needs a current puzzle. Telemetry, reward and result all read the puzzle's mission, so they have
// to come before the line that clears it.
void SudokuStore::OnPuzzleSolved()
{
    const std::shared_ptr<SudokuPuzzle> puzzle = CurrentPuzzle();
    GameTelemetry::LogSolved(*puzzle, CompletedMission());
    CurrentPuzzleManager_->OnPuzzleSolved();
    // Stored on the puzzle before the result is built from it and before the report is sent.
    puzzle->RewardedHints = CalculateRewardedHints();

    const auto result = std::make_shared<PuzzleScoreResult>(puzzle);
    ReportPuzzle(puzzle);
    puzzle->Mission = PuzzleMission::None;
    EmitChanges(OnResultReceivedEvent(result));

    UI::ScreenData data;
    // The mission comes from the result, because the puzzle's own has been reset by now.
    data.Add(Macros::DATA_PUZZLE, puzzle)
        .Add(Macros::DATA_VALUE, puzzle->RewardedHints)
        .Add(Macros::DATA_TYPE, result->Mission);
    UI::UIManager::Instance().QueuePush(UI::ScreenIDs::FINISH_SCREEN, std::move(data));
}

void SudokuStore::OnPuzzleFailed(bool failedByError)
{
    const std::shared_ptr<SudokuPuzzle> puzzle = CurrentPuzzle();
    GameTelemetry::LogLost(*puzzle);
    // The -1 stands for a full board and selects the text without a count.
    ShowGameOverPopup(failedByError ? puzzle->Errors : -1);
    CurrentPuzzleManager_->OnPuzzleFailed(false);
}

void SudokuStore::ReportPuzzle(const std::shared_ptr<SudokuPuzzle>& puzzle) const
{
    if (HasInternet())
        GameScoreService::LogGameScore(puzzle);
}

// More than a calculation: it adds the hints to the player's balance and sets the puzzle's reward
// type. A second call for the same game would pay again.
int32_t SudokuStore::CalculateRewardedHints()
{
    SudokuPuzzle& puzzle = *CurrentPuzzle();
    if (puzzle.IsReplay) {
        puzzle.RewardType = RewardType::None;
        return 0;
    }

    int32_t hints = 0;
    // The monthly cup takes the place of the default reward and is paid even if hints were used.
    if (puzzle.IsDaily() && puzzle.RewardType == RewardType::DailyMonthCup)
        hints = std::max(ConfigData_.DailyCupRewardHints, 0);
    else if (ConfigData_.DefaultRewardIfUsedHints || puzzle.HintsUsed == 0)
        hints = std::max(ConfigData_.DefaultRewardHints, 0);

    // A type set earlier survives as long as there is something to pay. With 0 hints it is reset,
    // so no reward is announced.
    if (hints == 0)
        puzzle.RewardType = RewardType::None;
    else if (puzzle.RewardType == RewardType::None)
        puzzle.RewardType = RewardType::Hints;

    // The mission comes last because it overrides the type and adds to the sum: 2 default hints
    // and 3 for the mission pay 5. The addition stops at the limit instead of overflowing.
    if (CompletedMission()) {
        puzzle.RewardType = RewardType::Mission;
        hints = SaturatingAdd(hints, ConfigData_.Mission.HintsPerCompleted);
    }
    if (hints > 0)
        HintData_.AddHints(hints);
    return hints;
}

// Reads the mission still set on the puzzle, so the answer holds only until OnPuzzleSolved clears
// it. Without a mission it is false.
bool SudokuStore::CompletedMission() const
{
    const std::shared_ptr<SudokuPuzzle> puzzle = CurrentPuzzle();
    if (!puzzle)
        return false;
    // The limit is in milliseconds, the elapsed time in seconds. The comparison is strict: with
    // 300000 the limit is 300, so 299 seconds succeed and 300 do not.
    if (puzzle->Mission == PuzzleMission::Timed)
        return std::round(double{puzzle->GetMissionTime()}) / 1000 > puzzle->ElapsedSeconds;
    return puzzle->Mission == PuzzleMission::NoErrors && puzzle->Errors == 0;
}

void SudokuStore::TryShowMissionsScreen(SudokuPuzzle& puzzle)
{
    const float milliseconds = puzzle.GetMissionTime();
    // The offer is asked last, so a puzzle without a mission time or a very easy one does not
    // reach TakeOfferIfDue.
    if (milliseconds <= 0 || puzzle.Difficulty == GameDifficulty::VeryEasy || !TakeOfferIfDue(ConfigData_.Mission))
        return;

    // Odds of 30 make it a no-errors mission for draws below 0.3, and a timed one otherwise. With
    // odds of 0 it is timed whatever the draw.
    const bool noErrors = RandomRange(0.0f, 1.0f) < static_cast<float>(ConfigData_.MissionNoErrorsOdds) / 100;
    puzzle.Mission = noErrors ? PuzzleMission::NoErrors : PuzzleMission::Timed;
    // Rounded to whole minutes for the screen only: 290000 is about 4.8 and shows as 5.
    // CompletedMission goes by the unrounded limit.
    const auto minutes = static_cast<int32_t>(std::lrint(milliseconds / 60'000));

    UI::ScreenData data;
    data.Add(Macros::DATA_VALUE, minutes).Add(Macros::DATA_TYPE, puzzle.Mission);
    UI::UIManager::Instance().QueuePush(UI::ScreenIDs::MISSIONS_SCREEN, std::move(data));
    Analytics::AnalyticsManager::Instance().LogMissionStarted(noErrors);
}

} // namespace Brevanto::Sudoku
