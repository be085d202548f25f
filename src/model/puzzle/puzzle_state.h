// A game as it is saved.

#pragma once

#include "engine/data/ticks.h"
#include "model/puzzle/puzzle_cell_state.h"
#include "model/puzzle/puzzle_enums.h"

#include <string>
#include <vector>

namespace Brevanto::Sudoku {

struct SudokuPuzzle;

struct NoteState {
    std::vector<uint8_t> NoteList; ///< Nine bytes for an empty cell; none for a filled one.

    void Describe(Fields& fields) { fields("NoteList", NoteList); }
};

struct PuzzleState {
    static constexpr int GivenOffset = 200;

    std::string ID;
    Ticks Start;
    PuzzleMission Mission{};
    GameDifficulty Difficulty{};
    int32_t Elapsed = 0;
    float AverageTimeMS = 0;
    float MedianTimeMS = 0;
    int32_t HintsUsed = 0;
    int32_t Errors = 0;
    int32_t MaxErrors = 0;
    bool MistakeLimit = false;
    bool MistakeLimitPending = false;
    bool IsChallenge = false;
    bool IsReplay = false;
    bool IsLevelEnd = false;
    Ticks DailyTimestamp;
    int32_t Level = 0;
    PuzzleSource Source{};
    PuzzleProgressState ProgressState{};
    Sudoku::RewardType RewardType{};
    std::vector<uint8_t> Puzzle; ///< Row by row: a given's digit plus `GivenOffset`, any other cell's value.
    std::vector<uint8_t> PuzzleSolution;
    std::vector<NoteState> NoteStateList;
    std::vector<PuzzleCellState> UndoList; ///< Oldest first.

    PuzzleState() = default;
    explicit PuzzleState(const SudokuPuzzle& puzzle);

    /// Whether every list has its length and every value its range, so that the game can be restored.
    bool IsSound() const;

    void Describe(Fields& fields);
    void AfterRead();
};

} // namespace Brevanto::Sudoku
