// One game in memory: its cells, its bookkeeping and its undo stack.

#pragma once

#include "engine/data/ticks.h"
#include "model/puzzle/grid.h"
#include "model/puzzle/my_stack.h"
#include "model/puzzle/puzzle_cell_state.h"
#include "model/puzzle/puzzle_enums.h"
#include "model/puzzle/sudoku_cell.h"

#include <optional>
#include <string>

namespace Brevanto::Sudoku {

struct PuzzleData;
struct PuzzleState;

/// Shared through `std::shared_ptr`. Its cells keep their addresses for as long as it lives, across restarts too.
struct SudokuPuzzle {
    Grid<SudokuCell> Puzzle{};
    PuzzleMission Mission = PuzzleMission::None;
    Ticks Start;
    int32_t ElapsedSeconds = 0;
    float AverageTimeMS = 0;
    float MedianTimeMS = 0;
    int32_t Errors = 0;
    int32_t MaxErrors = 0;
    bool MaxErrorsPending = false; ///< The limit's count was changed in the settings during this game.
    int32_t HintsUsed = 0;
    std::string ID;
    bool MistakeLimit = false;
    bool MistakeLimitPending = false; ///< The limit was switched on during this game.
    GameDifficulty Difficulty{};
    Ticks DailyTimestamp; ///< Midnight of the daily challenge's day; 0 in other games.
    PuzzleProgressState ProgressState = PuzzleProgressState::None; ///< `None` until the board has loaded it.
    PuzzleSource Source = PuzzleSource::Random;
    Sudoku::RewardType RewardType = Sudoku::RewardType::None;
    int32_t RewardedHints = 0;
    bool IsChallenge = false;
    bool IsLevelEnd = false;
    bool IsReplay = false; ///< The day had been solved before this game.
    int32_t Level = 0;
    MyStack<PuzzleCellState> UndoStack;

    SudokuPuzzle(const PuzzleData& data, Ticks dailyTimestamp);
    SudokuPuzzle(const PuzzleData& data, PuzzleSource source);
    /// Throws `RecordError` unless the state `IsSound`.
    explicit SudokuPuzzle(const PuzzleState& state);

    void Initialize(const CellBytes& codedPuzzle, GameDifficulty difficulty, std::string id, PuzzleSource source,
                    float averageTimeMS, float medianTimeMS);

    /// Restarts this game.
    void Reset();
    /// Turns it into a game of another puzzle, keeping the times, the day, the reward and the limit.
    void Reset(const PuzzleData& data, PuzzleSource source);

    bool MistakeLimitActive() const { return MistakeLimit && !MistakeLimitPending; }
    bool IsDaily() const { return Source == PuzzleSource::Daily; }
    bool IsCampaign() const { return Source == PuzzleSource::Campaign; }

    /// The limit of the timed mission, in milliseconds.
    float GetMissionTime() const;

    /// Pushes an undo entry for `cell`. The caller may add the same input's note removal to it.
    PuzzleCellState& RegisterState(const SudokuCell& cell) { return UndoStack.Push(PuzzleCellState(cell)); }
    std::optional<PuzzleCellState> Undo() { return UndoStack.Pop(); }

    /// The cells as `PuzzleState` keeps them.
    CellBytes GetPuzzleArray() const;
    CellBytes GetSolutionArray() const;
    void SetUserEntries(const CellBytes& userEntries);

    Grid<int> ToIntArray() const;
    /// Whether every digit on the board, but for one cell's, agrees with `solution`.
    bool CheckSolution(const Grid<int>& solution, int ignoreX, int ignoreY) const;
    static std::string PrintSolution(const Grid<int>& solution);

    /// The top-left cell of the box that holds `coords`.
    static CellCoordinates GetSquareTop(CellCoordinates coords);
};

} // namespace Brevanto::Sudoku
