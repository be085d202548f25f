// A `PuzzleState` inside a progress record.

#pragma once

#include "engine/data/raw_json.h"
#include "engine/data/ticks.h"

#include <memory>
#include <string>

namespace Brevanto::Sudoku {

struct SudokuPuzzle;

/// The state is held as its JSON text. The daily record keeps one for every day ever played and is written every
/// second, so a state is encoded once and a copy shares the text. It is decoded only when its game is continued, and
/// so a damaged one costs that game and not the whole record.
class SavedGame {
public:
    SavedGame() = default;
    explicit SavedGame(const SudokuPuzzle& puzzle);

    /// Whether it is a game of the same bank puzzle on the same day.
    bool Matches(const SudokuPuzzle& puzzle) const;

    /// Null when the state is damaged.
    std::shared_ptr<SudokuPuzzle> Restore() const;

    friend void Visit(Fields& fields, SavedGame& game);

private:
    std::string ID_;
    Ticks DailyTimestamp_;
    RawJson State_;
};

} // namespace Brevanto::Sudoku
