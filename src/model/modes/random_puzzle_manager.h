// The random mode, which also runs the tutorial game.

#pragma once

#include "model/modes/recorded_puzzle_manager.h"
#include "model/progress/random_puzzle_data.h"

namespace Brevanto::Sudoku {

class RandomPuzzleManager final : public RecordedPuzzleManager<RandomPuzzleData> {
public:
    static constexpr const char* RANDOM_FILENAME = "random";

    explicit RandomPuzzleManager(const SettingsData& settings);

    /// Continuing ignores `difficulty`, and leaves no current puzzle when no game is in progress.
    void Start(GameDifficulty difficulty, bool continueFromState);
    void StartOnBoarding();

    const StatisticsDictionary& Statistics() const { return Data_.Statistics(); }

private:
    void RegisterRestart() override;
};

} // namespace Brevanto::Sudoku
