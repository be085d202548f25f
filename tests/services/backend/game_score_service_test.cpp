// Sending a game's score to the games API.

#include "games_api.h"
#include "model/bank/puzzle_data.h"
#include "model/puzzle/sudoku_puzzle.h"
#include "services/backend/game_score_service.h"
#include "services/backend/game_services_tracker.h"
#include "support/scene_test.h"

#include <gmock/gmock.h>

namespace Brevanto::Sudoku {
namespace {

using Quorrel::GameServices::GameServicesTracker;
using GameScoreServiceThreads = SceneTest;

// Takes one puzzle through GameScoreService before, during and after the run of
// GameServicesTracker, and expects a single score upload among the server's calls. The report
// waits behind registration, session start and login, which is why those calls come first. Two
// seconds of running give the requests time to finish before the tracker is stopped.
TEST_F(GameScoreServiceThreads, UploadsEachGameOnceWhileTheClientRuns)
{
    GamesApi api;
    Device.Settings.Set("games_api_host", api.Server.Url("/"));
    const auto puzzle = std::make_shared<SudokuPuzzle>(PuzzleData(), PuzzleSource::Daily);
    puzzle->ID = "pé1";
    puzzle->ElapsedSeconds = 125;
    puzzle->Errors = 2;
    puzzle->HintsUsed = 1;
    puzzle->Difficulty = static_cast<GameDifficulty>(3);
    EXPECT_THAT(GameScoreService(*puzzle).GetJson(), testing::HasSubstr(R"("success":false)"));
    puzzle->ProgressState = PuzzleProgressState::Solved;

    // Dropped, since no tracker runs yet; the same call after Stop is dropped as well.
    GameScoreService::LogGameScore(puzzle);
    GameServicesTracker::Initialize("en", "device", "Ploventa", "1.0", "https://origin.example");
    GameScoreService::LogGameScore(nullptr);
    GameScoreService::LogGameScore(puzzle);
    // Ignored while a client runs: the report below still carries version 1.0.
    GameServicesTracker::Initialize("en", "device", "Ploventa", "2.0", "https://origin.example");
    RunSeconds(2);
    GameServicesTracker::Stop();
    GameScoreService::LogGameScore(puzzle);
    RunSeconds(2);

    ASSERT_EQ(api.TakeCalls(), "registerdevice startsession getanon score");
    const ServedRequest report = api.Server.Requests().back();
    EXPECT_EQ(report.Path, "/game/sudoku/log/score");
    EXPECT_EQ(report.Header("X-APP-VERSION"), "1.0");
    // Elapsed time goes out in milliseconds, so 125 seconds become 125000, and the é in the ID is
    // sent as it is, not escaped.
    EXPECT_EQ(report.Body, R"({"puzzle_id":"pé1","time":125000,"hints_used":1,"errors_detected":2,"platform":"0",)"
                           R"("challengeID":1,"source":0,"is_debug":false,"difficulty":3,"success":true,)"
                           R"("registerid":"ae10694ad1ffef1ab98b306ac1aeffd9"})");
}

} // namespace
} // namespace Brevanto::Sudoku
