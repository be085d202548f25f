// The random mode, which also runs the tutorial game.

#pragma once

#include "model/modes/puzzle_manager.h"
#include "model/progress/random_puzzle_data.h"

namespace Brevanto::Sudoku {

class RandomPuzzleManager final : public PuzzleManager {
public:
    static constexpr const char* RANDOM_FILENAME = "random";

    /// Loads the record; its game in progress becomes the current puzzle.
    explicit RandomPuzzleManager(const SettingsData& settings);

    /// Continuing ignores `difficulty`, and leaves no current puzzle when no game is in progress.
    void Start(GameDifficulty difficulty, bool continueFromState);
    void StartOnBoarding();

    int64_t Timestamp() const override { return Data_.SaveTimeStamp(); }
    void SaveState() override;
    void OnPuzzleSolved() override;
    void OnPuzzleFailed(bool isRestart) override;

    const StatisticsDictionary& Statistics() const { return Data_.Statistics(); }
    Ticks DBTimeStamp() const { return Data_.CurrentTimeStamp(); }

private:
    RandomPuzzleData Data_;
};

} // namespace Brevanto::Sudoku
