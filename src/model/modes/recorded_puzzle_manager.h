// A mode's commands, in terms of the record that it saves.

#pragma once

#include "model/modes/puzzle_manager.h"

namespace Brevanto::Sudoku {

template <typename Record>
class RecordedPuzzleManager : public PuzzleManager {
public:
    int64_t Timestamp() const final { return Data_.SaveTimeStamp(); }
    Ticks DBTimeStamp() const { return Data_.CurrentTimeStamp(); }

    void SaveState() final
    {
        if (!Puzzle_)
            return;
        Data_.SavePuzzleState(*Puzzle_);
        Data_.Save(false);
    }

    void OnPuzzleSolved() final
    {
        // Held here as well, because an observer of the month's cup may start another game.
        const auto puzzle = Puzzle_;
        if (!puzzle)
            return;
        puzzle->ProgressState = PuzzleProgressState::Solved;
        Data_.RegisterGameSuccess(*puzzle);
        Data_.Save(false);
    }

    void OnPuzzleFailed(bool isRestart) final
    {
        if (!Puzzle_)
            return;
        Puzzle_->Mission = PuzzleMission::None;
        Puzzle_->ProgressState = PuzzleProgressState::Failed;
        Data_.RegisterGameFailure(*Puzzle_);
        if (isRestart) {
            Puzzle_->Reset();
            RegisterRestart();
        }
        Data_.Save(false);
    }

protected:
    /// Loads the record; its game in progress becomes the current puzzle.
    RecordedPuzzleManager(const SettingsData& settings, const char* fileName)
        : PuzzleManager(settings), Data_(Record::Load(fileName))
    {
        Data_.Initialize();
        Puzzle_ = Data_.GetPuzzleFromState();
    }

    Record Data_;

private:
    /// Puts the current puzzle, which has just been reset, on record as a new game.
    virtual void RegisterRestart() = 0;
};

} // namespace Brevanto::Sudoku
