// What the two modes have in common: each owns its game in play and its saved record.

#pragma once

#include "model/puzzle/sudoku_puzzle.h"

#include <cstdint>
#include <memory>
#include <span>

namespace Brevanto::Sudoku {

struct SettingsData;

/// How the store drives the current mode. With no current puzzle the four commands do nothing.
class IPuzzleManager {
public:
    virtual ~IPuzzleManager() = default;

    /// Null before the first game. A finished game stays until the next start.
    virtual std::shared_ptr<Sudoku::SudokuPuzzle> SudokuPuzzle() const = 0;
    /// The file time of the last save tick; 0 before the first.
    virtual int64_t Timestamp() const = 0;

    virtual void SaveState() = 0;
    virtual void OnPuzzleSolved() = 0;
    /// Records a loss and, with `isRestart`, starts the same puzzle again in place.
    virtual void OnPuzzleFailed(bool isRestart) = 0;
    /// The second chance: forgives one mistake. The next save tick writes the record.
    virtual void OnDefeatReset() = 0;
};

class PuzzleManager : public IPuzzleManager {
public:
    std::shared_ptr<Sudoku::SudokuPuzzle> SudokuPuzzle() const final { return Puzzle_; }
    void OnDefeatReset() override;

    virtual bool IsEditing() const { return false; }
    virtual bool IsShowingSolution() const { return false; }

    /// One record of a block of fixed-size records: cut short at the block's end, empty beyond it.
    static std::span<const uint8_t> LoadPuzzle(size_t index, std::span<const uint8_t> asset, bool isCampaign,
                                               bool isToSave);
    static size_t GetNumPuzzles(std::span<const uint8_t> asset, bool isCampaign, bool isToSave);

protected:
    /// `settings` must outlive the manager; it is read whenever a game starts.
    explicit PuzzleManager(const SettingsData& settings) : Settings_(settings) {}

    void TakeLimitSettings();

    std::shared_ptr<Sudoku::SudokuPuzzle> Puzzle_;

private:
    const SettingsData& Settings_;
};

} // namespace Brevanto::Sudoku
