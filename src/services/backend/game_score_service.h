// The report of a finished game to the games API, with the records of its answer.

#pragma once

#include "services/backend/service_request.h"

#include <memory>

namespace Brevanto::Sudoku {

struct SudokuPuzzle;

/// Answered with a `ScoreServiceResult`.
class GameScoreService final : public Quorrel::GameServices::BaseServiceRequest {
public:
    struct ScoreData : Quorrel::GameServices::BaseData<ScoreData> {
        std::string puzzle_id;
        /// In milliseconds.
        int32_t time = 0;
        int32_t hints_used = 0;
        int32_t errors_detected = 0;
        std::string platform = "0";
        int32_t challengeID = 1;
        int32_t source = 0;
        bool is_debug = false;
        int32_t difficulty = 0;
        bool success = false;
        /// A check value over the time and the puzzle.
        std::string registerid;

        void Describe(Fields& fields)
        {
            fields("puzzle_id", puzzle_id)("time", time)("hints_used", hints_used)("errors_detected", errors_detected);
            fields("platform", platform)("challengeID", challengeID)("source", source)("is_debug", is_debug);
            fields("difficulty", difficulty)("success", success)("registerid", registerid);
        }
    };

    explicit GameScoreService(const SudokuPuzzle& puzzle);

    /// Nothing waits for the upload, and one that fails is lost. Does nothing for null.
    static void LogGameScore(const std::shared_ptr<const SudokuPuzzle>& puzzle);
};

struct Penalties {
    int32_t hints = 0;
    int32_t errors = 0;

    void Describe(Fields& fields) { fields("hints", hints)("errors", errors); }
};

struct Stats {
    int32_t score = 0;
    Penalties penalties;
    int32_t pctl = 0;
    int32_t best = 0;
    int32_t avg = 0;

    void Describe(Fields& fields)
    {
        fields("score", score)("penalties", penalties)("pctl", pctl)("best", best)("avg", avg);
    }
};

struct ScoreServiceResult {
    bool success = false;
    Stats stats;
    std::string reference_id;

    void Describe(Fields& fields) { fields("success", success)("stats", stats)("reference_id", reference_id); }
};

} // namespace Brevanto::Sudoku
