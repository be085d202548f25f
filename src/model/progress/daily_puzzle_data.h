// The saved record of the daily challenge: each day's game, the statistics and the month cups.

#pragma once

#include "foundation/essentials/persistent_data_helper.h"
#include "model/progress/saved_game.h"
#include "model/progress/statistics.h"

#include <memory>
#include <optional>
#include <vector>

namespace Brevanto::Sudoku {

/// A day is named by its local midnight.
class DailyPuzzleData : public Quorrel::Essentials::PersistentDataHelper<DailyPuzzleData> {
public:
    static constexpr int32_t CurrentVersion = 0;

    /// Runs once after the load. A record of another version starts afresh.
    void Initialize();

    const Sudoku::Statistics& Statistics() const { return Statistics_; }
    /// The first day of each month whose every day is solved, in the order earned.
    const std::vector<Ticks>& CupList() const { return CupList_; }
    /// The local time of the last start, win or loss.
    Ticks CurrentTimeStamp() const { return CurrentTimeStamp_; }
    /// The file time of the last save tick.
    int64_t SaveTimeStamp() const { return SaveTimeStamp_; }

    void RegisterGameStart(const SudokuPuzzle& puzzle, bool continueFromState, bool isRestart);
    void RegisterGameFailure(const SudokuPuzzle& puzzle);
    /// Puts the day of a lost game back in progress.
    void RegisterSecondChance(const SudokuPuzzle& puzzle);
    /// The win that completes a month sets the puzzle's `RewardType` and dispatches `DailyMonthCupGainedEvent`.
    void RegisterGameSuccess(SudokuPuzzle& puzzle);
    void SavePuzzleState(const SudokuPuzzle& puzzle);

    /// Null when no game is in progress.
    std::shared_ptr<SudokuPuzzle> GetPuzzleFromState() const;
    /// The saved game of the same puzzle and day, or `puzzle` itself when there is none.
    std::shared_ptr<SudokuPuzzle> GetPuzzleFromState(std::shared_ptr<SudokuPuzzle> puzzle) const;

    bool IsReplay(Ticks day) const;
    /// Goes by the day's newest game: the report of one that was given up for a new start is never closed.
    bool IsPuzzleInProgress(Ticks day) const;
    bool IsPuzzleCompleted(Ticks day) const;
    /// 1 for a completed day, else that of the day's newest game.
    float GetPuzzleProgress(Ticks day) const;
    /// Each day once, in the order of the reports.
    std::vector<Ticks> GetSolvedDays() const;
    /// Today, or when that is solved the day before the newest unbroken run of solved days.
    Ticks GetFirstAvailableDaily() const;
    /// The first day of the puzzle's month, when the month is complete and has no cup yet.
    std::optional<Ticks> CheckCupEarned(const SudokuPuzzle& puzzle) const;

    void CompletePuzzleDebug(Ticks day);
    void CheckCupEarnedDebug(Ticks date);
    /// A day's progress is kept for good.
    void DeletePuzzleProgress(Ticks) {}

    void Describe(Fields& fields);
    void AfterRead();

private:
    /// The record grows with every game and is saved every second of play.
    Platform::Storage::Producer CaptureJson() override { return CaptureCopy(); }

    GameReport& OpenReport(const SudokuPuzzle& puzzle);
    std::optional<Ticks> UnclaimedCup(Ticks date) const;
    void AwardCup(Ticks monthStart);

    int32_t Version_ = 0;
    std::optional<SavedGame> ActiveGameState_;
    std::vector<SavedGame> InProgressPuzzles_; ///< One for each day ever saved, kept after the game's end.
    Sudoku::Statistics Statistics_;
    std::vector<Ticks> PlayedGames_; ///< The days won, in the order of their first win.
    Ticks CurrentTimeStamp_;
    int64_t SaveTimeStamp_ = 0;
    std::vector<Ticks> CupList_;
};

} // namespace Brevanto::Sudoku
