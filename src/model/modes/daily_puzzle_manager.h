// The daily challenge: one puzzle for each calendar day.

#pragma once

#include "model/modes/recorded_puzzle_manager.h"
#include "model/progress/daily_puzzle_data.h"

namespace Brevanto::Sudoku {

/// The calendar's questions are answered by `DailyPuzzleData`, and described there.
class DailyPuzzleManager final : public RecordedPuzzleManager<DailyPuzzleData> {
public:
    static constexpr const char* DAILY_FILENAME = "daily";

    explicit DailyPuzzleManager(const SettingsData& settings);

    /// The time of day plays no part. Continuing a day that has no saved game gives its puzzle fresh.
    void Start(Ticks dailyDate, bool continueFromState);
    /// The game that continuing that day would give, without making it the current one.
    std::shared_ptr<Sudoku::SudokuPuzzle> SavedPuzzle(Ticks dailyDate) const;

    void OnDefeatReset() override;

    const Sudoku::Statistics& Statistics() const { return Data_.Statistics(); }
    std::vector<Ticks> SolvedDays() const { return Data_.GetSolvedDays(); }
    const std::vector<Ticks>& Cups() const { return Data_.CupList(); }

    float GetPuzzleProgress(Ticks currentDay) const { return Data_.GetPuzzleProgress(currentDay); }
    bool IsPuzzleInProgress(Ticks currentDay) const { return Data_.IsPuzzleInProgress(currentDay); }
    bool IsPuzzleCompleted(Ticks currentDay) const { return Data_.IsPuzzleCompleted(currentDay); }
    Ticks GetFirstAvailableDaily() const { return Data_.GetFirstAvailableDaily(); }

    void CompletePuzzleDebug(Ticks day) { Data_.CompletePuzzleDebug(day); }
    void CheckCupEarnedDebug(Ticks day) { Data_.CheckCupEarnedDebug(day); }

private:
    void RegisterRestart() override;
};

} // namespace Brevanto::Sudoku
