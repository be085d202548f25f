/*
 * Turns game events into analytics calls, choosing the call or its arguments by whether the puzzle
 * is daily. Three small helpers supply mode, difficulty and day, and the field that does not apply
 * goes out as an empty string. Win milestones depend on the total alone and partly go to
 * attribution as well.
 */
#include "game/store/game_telemetry.h"

#include "foundation/analytics/analytics_manager.h"
#include "foundation/analytics/attribution_manager.h"
#include "model/puzzle/sudoku_puzzle.h"

namespace Brevanto::Sudoku::GameTelemetry {

namespace {

using Analytics::AnalyticsManager;
using Mode = AnalyticsManager::GAME_MODE;

Mode ModeOf(const SudokuPuzzle& puzzle)
{
    return puzzle.IsDaily() ? Mode::DAILY : Mode::RANDOM;
}
std::string DifficultyOf(const SudokuPuzzle& puzzle)
{
    return puzzle.IsDaily() ? "" : NameOf(puzzle.Difficulty);
}
std::string DayOf(const SudokuPuzzle& puzzle)
{
    // The day is sent as the timestamp's raw tick count in decimal, not as a formatted date.
    return puzzle.IsDaily() ? std::to_string(puzzle.DailyTimestamp.Count) : "";
}

} // namespace

void LogSolved(const SudokuPuzzle& puzzle, bool completedMission)
{
    AnalyticsManager& analytics = AnalyticsManager::Instance();
    // A random game with a mission logs two events: this one, which also tells whether the mission
    // was met, and the general one below. A daily game logs just the general one, even if a
    // mission is set.
    if (!puzzle.IsDaily() && puzzle.Mission != PuzzleMission::None)
        analytics.LogPuzzleSolvedWithMission(completedMission, DifficultyOf(puzzle));
    analytics.LogPuzzleSolved(ModeOf(puzzle), DifficultyOf(puzzle), DayOf(puzzle));
}

void LogLost(const SudokuPuzzle& puzzle)
{
    AnalyticsManager::Instance().LogPuzzleLost(ModeOf(puzzle), DifficultyOf(puzzle), DayOf(puzzle));
}

void LogHintUsed(const SudokuPuzzle& puzzle)
{
    if (puzzle.IsDaily())
        AnalyticsManager::Instance().LogHintDaily(DayOf(puzzle));
    else
        AnalyticsManager::Instance().LogHintRandom(DifficultyOf(puzzle));
}

void LogHintsFromAd(const SudokuPuzzle& puzzle)
{
    if (puzzle.IsDaily())
        AnalyticsManager::Instance().LogShowRewardedHintDaily();
    else
        AnalyticsManager::Instance().LogShowRewardedHintRandom();
}

void LogWinCount(int32_t totalWins)
{
    AnalyticsManager& analytics = AnalyticsManager::Instance();
    // Exact matches make each milestone fire as the total arrives at it: 3 reports, 4 and 5 do
    // not. The function remembers nothing, so call it once per win. Six wins go to analytics only.
    if (totalWins == 3) {
        analytics.LogCompleted3Wins();
        AttributionManager::Instance().LogEvent(AttributionEventDef::EVENT_ID::WON_3_GAMES);
    } else if (totalWins == 6) {
        analytics.LogCompleted6Wins();
    } else if (totalWins == 10) {
        analytics.LogCompleted10Wins();
        AttributionManager::Instance().LogEvent(AttributionEventDef::EVENT_ID::WON_10_GAMES);
    }
}

} // namespace Brevanto::Sudoku::GameTelemetry
