/*
 * Turns a puzzle into a score report and hands it to the games API client. The constructor
 * summarises the puzzle into JSON text straight away, so later changes to the puzzle do not alter
 * a report that is still queued.
 */
#include "services/backend/game_score_service.h"

#include "model/puzzle/sudoku_puzzle.h"
#include "services/backend/game_services_tracker.h"

#include <algorithm>
#include <limits>

namespace Brevanto::Sudoku {
namespace {

// The server works out the check value with the same two numbers.
constexpr int32_t CheckDivisor = 7;
constexpr int32_t CheckAddend = 1009;

GameScoreService::ScoreData Summarise(const SudokuPuzzle& puzzle)
{
    // The clamp comes before the narrowing cast: 3,000,000 seconds would be 3,000,000,000 ms, and
    // is sent as 2,147,483,647.
    const auto time = static_cast<int32_t>(
        std::clamp<int64_t>(puzzle.ElapsedSeconds * int64_t{1000}, 0, std::numeric_limits<int32_t>::max()));
    // The check value uses the clamped time, the same number that is sent. For 70,000 ms it hashes
    // "11009" followed by the puzzle's ID, since 70,000 / 7 + 1009 = 11,009; the division drops
    // any remainder.
    return {
        .puzzle_id = puzzle.ID,
        .time = time,
        .hints_used = puzzle.HintsUsed,
        .errors_detected = puzzle.Errors,
        .difficulty = static_cast<int32_t>(puzzle.Difficulty),
        .success = puzzle.ProgressState == PuzzleProgressState::Solved,
        .registerid = GameScoreService::CreateMD5(std::to_string(time / CheckDivisor + CheckAddend) + puzzle.ID),
    };
}

} // namespace

GameScoreService::GameScoreService(const SudokuPuzzle& puzzle)
    : BaseServiceRequest({.Path = "/game/sudoku/log/score"}, Summarise(puzzle).ToString())
{
}

void GameScoreService::LogGameScore(const std::shared_ptr<const SudokuPuzzle>& puzzle)
{
    // The callback is empty but must exist, because NetworkManager calls it without testing it.
    if (puzzle)
        Quorrel::GameServices::GameServicesTracker::GetService(std::make_shared<GameScoreService>(*puzzle),
                                                               [](auto&) {});
}

} // namespace Brevanto::Sudoku
