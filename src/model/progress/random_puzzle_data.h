// The saved record of the random mode and the tutorial: the game in progress and each difficulty's statistics.

#pragma once

#include "foundation/essentials/persistent_data_helper.h"
#include "foundation/essentials/udictionary.h"
#include "model/progress/saved_game.h"
#include "model/progress/statistics.h"

#include <memory>
#include <optional>

namespace Brevanto::Sudoku {

using StatisticsDictionary = Quorrel::Essentials::UDictionary<GameDifficulty, Statistics>;

class RandomPuzzleData : public Quorrel::Essentials::PersistentDataHelper<RandomPuzzleData> {
public:
    static constexpr int32_t CurrentVersion = 3;

    /// Runs once after the load. A record of another version starts afresh.
    void Initialize();
    void InitStats(GameDifficulty difficulty);

    /// Has an entry for each of `PlayableDifficulties`.
    const StatisticsDictionary& Statistics() const { return Statistics_; }
    /// The local time of the last start, win or loss.
    Ticks CurrentTimeStamp() const { return CurrentTimeStamp_; }
    /// The file time of the last save tick.
    int64_t SaveTimeStamp() const { return SaveTimeStamp_; }

    void RegisterGameStart(const SudokuPuzzle& puzzle);
    void RegisterGameFailure(const SudokuPuzzle& puzzle);
    void RegisterGameSuccess(const SudokuPuzzle& puzzle);
    void SavePuzzleState(const SudokuPuzzle& puzzle);

    /// Null when no game is in progress.
    std::shared_ptr<SudokuPuzzle> GetPuzzleFromState() const;

    void Describe(Fields& fields);

private:
    /// The record grows with every game and is saved every second of play.
    Platform::Storage::Producer CaptureJson() override { return CaptureCopy(); }

    Sudoku::Statistics& StatisticsOf(GameDifficulty difficulty);
    GameReport& LastReport(const SudokuPuzzle& puzzle);

    int32_t Version_ = 0;
    std::optional<SavedGame> ActiveGameState_;
    StatisticsDictionary Statistics_;
    Ticks CurrentTimeStamp_;
    int64_t SaveTimeStamp_ = 0;
};

} // namespace Brevanto::Sudoku
