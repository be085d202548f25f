/*
 * Derives the campaign and the average times from the stored puzzles. The campaign is cut from a
 * list sorted by median time, so each sequence covers a run of neighbouring times and its interval
 * is simply the times of its first and last puzzle. Both results are cleared and built anew, and
 * neither follows later changes to the puzzles by itself.
 */
#include "model/bank/puzzle_database.h"

#include <algorithm>
#include <numeric>
#include <set>

namespace Brevanto::Sudoku {

std::vector<const PuzzleData*> PuzzleDatabase::SortedByMedianTime() const
{
    // The pointers lead into Puzzles and are good only while it stays unchanged.
    std::vector<const PuzzleData*> sorted;
    for (const PuzzleData& puzzle : StoredPuzzles())
        sorted.push_back(&puzzle);
    std::ranges::stable_sort(sorted, {}, &PuzzleData::MedianTimeMS);
    return sorted;
}

void PuzzleDatabase::RebuildCampaign(int nSequences, int firstSequenceCount)
{
    CampaignData.Clear();
    const std::vector<const PuzzleData*> sorted = SortedByMedianTime();
    if (sorted.empty())
        return;

    // A negative count becomes 0, which makes sequence 0 empty, and a count beyond the bank takes
    // all of it.
    const size_t first = std::clamp<int64_t>(firstSequenceCount, 0, std::ssize(sorted));
    CampaignData.Add(0, CreateSequence(0, first, sorted));
    if (nSequences <= 1)
        return;
    // Rounded down. With 250 puzzles, 50 of them first, and 5 sequences, the step is 200 / 5 = 40,
    // and sequences 1 to 4 start at 50, 90, 130 and 170. A step of 0 adds no further sequence.
    const auto step = static_cast<size_t>(static_cast<float>(sorted.size() - first) / static_cast<float>(nSequences));
    size_t start = first;
    for (int index = 1; index < nSequences && step >= 1 && start < sorted.size(); ++index, start += step)
        CampaignData.Add(index, CreateSequence(start, start + step, sorted));
}

CampaignSequenceData PuzzleDatabase::CreateSequence(size_t start, size_t end,
                                                    std::span<const PuzzleData* const> puzzles)
{
    end = std::min(end, puzzles.size());
    if (start >= end)
        return {};
    CampaignSequenceData sequence{puzzles[start]->MedianTimeMS, puzzles[end - 1]->MedianTimeMS};
    sequence.Data.reserve(end - start);
    for (const PuzzleData* puzzle : puzzles.subspan(start, end - start))
        sequence.Data.push_back(puzzle->PuzzleID);
    return sequence;
}

void PuzzleDatabase::FillAverageTimes()
{
    AverageTimes.Clear();
    for (const GameDifficulty difficulty : EnumValues<GameDifficulty>()) {
        // A set drops repeated times: 300, 300 and 600 average to 450, not 400.
        std::set<float> times;
        for (const PuzzleData& puzzle : StoredPuzzles()) {
            if (puzzle.Difficulty == difficulty)
                times.insert(puzzle.MedianTimeMS);
        }
        const double sum = std::accumulate(times.begin(), times.end(), 0.0);
        // Also keeps a difficulty without puzzles from dividing by zero; it gets no entry.
        if (sum > 0)
            AverageTimes.Add(difficulty, static_cast<float>(sum / static_cast<double>(times.size())));
    }
}

} // namespace Brevanto::Sudoku
