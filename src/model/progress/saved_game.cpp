/*
 * Encodes a game to JSON when it is saved and decodes it again on demand, with the ID and day kept
 * beside the text so that matching needs no decoding.
 */
#include "model/progress/saved_game.h"

#include "engine/core/log.h"
#include "engine/data/json.h"
#include "model/puzzle/puzzle_state.h"
#include "model/puzzle/sudoku_puzzle.h"

namespace Brevanto::Sudoku {

SavedGame::SavedGame(const SudokuPuzzle& puzzle)
    : ID_(puzzle.ID), DailyTimestamp_(puzzle.DailyTimestamp), State_(ToJson(PuzzleState(puzzle)))
{
}

bool SavedGame::Matches(const SudokuPuzzle& puzzle) const
{
    return DailyTimestamp_ == puzzle.DailyTimestamp && ID_ == puzzle.ID;
}

std::shared_ptr<SudokuPuzzle> SavedGame::Restore() const
{
    try {
        // Unreadable text and a state that fails `IsSound` both surface as `RecordError`, so
        // either gives null.
        return std::make_shared<SudokuPuzzle>(FromJson<PuzzleState>(State_.Text()));
    } catch (const RecordError& error) {
        LogException(error);
        return nullptr;
    }
}

void Visit(Fields& fields, SavedGame& game)
{
    // The state's own text already holds both keys, so they are picked out on reading and not
    // written separately.
    if (fields.IsReading()) {
        fields.BeginRecord();
        fields("ID", game.ID_)("DailyTimestamp", game.DailyTimestamp_);
        fields.EndRecord();
    }
    Visit(fields, game.State_);
}

} // namespace Brevanto::Sudoku
