// The bank: every puzzle that the game can deal.

#pragma once

#include "foundation/essentials/udictionary.h"
#include "model/bank/puzzle_data.h"

#include <ranges>
#include <span>
#include <string>
#include <vector>

namespace Brevanto::Sudoku {

/// A run of puzzles that take about as long as one another.
struct CampaignSequenceData {
    float IntervalMin = 0; ///< In milliseconds.
    float IntervalMax = 0;
    std::vector<std::string> Data; ///< Puzzle ids.

    void Describe(Fields& fields) { fields("IntervalMin", IntervalMin)("IntervalMax", IntervalMax)("Data", Data); }
};

using PuzzleDatabaseDictionary = Quorrel::Essentials::UDictionary<std::string, PuzzleData>;
using PuzzleAverageTimesDictionary = Quorrel::Essentials::UDictionary<GameDifficulty, float>;
using CampaignPuzzleDatabaseDictionary = Quorrel::Essentials::UDictionary<int32_t, CampaignSequenceData>;

struct PuzzleDatabase {
    std::string OnBoarding_ID = "f9325940-a3fc-4c51-962b-1494f404858e";
    PuzzleDatabaseDictionary Puzzles;              ///< The daily pick depends on their order.
    PuzzleAverageTimesDictionary AverageTimes;     ///< In milliseconds.
    CampaignPuzzleDatabaseDictionary CampaignData; ///< Not stored.

    auto StoredPuzzles() const { return Puzzles | std::views::values; }
    /// Quickest first; equal times keep their stored order.
    std::vector<const PuzzleData*> SortedByMedianTime() const;

    /// The `firstSequenceCount` quickest puzzles, then equal runs of the rest. A small bank gives fewer sequences.
    void RebuildCampaign(int nSequences, int firstSequenceCount);
    /// From `start` up to but not including `end`, as far as the list goes.
    static CampaignSequenceData CreateSequence(size_t start, size_t end, std::span<const PuzzleData* const> puzzles);

    /// Gives each difficulty the mean of its distinct median times.
    void FillAverageTimes();
};

} // namespace Brevanto::Sudoku
