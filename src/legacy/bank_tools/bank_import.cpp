/*
 * Turns parsed input lists into the bank's puzzles and campaign sequences. `ImportPuzzles` checks
 * and collects its entries in a separate dictionary, which replaces the bank's in one move at the
 * end. `ImportCampaign` sorts its list by average time, cuts it into five runs and looks up each
 * id it will place before it changes anything. Those lookups go to the bank, so its puzzles have
 * to be there first.
 */
#include "legacy/bank_tools/bank_import.h"

#include "model/bank/bank_text.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>
#include <map>

namespace Brevanto::Sudoku {
namespace {

[[noreturn]] void FailEntry(size_t index, std::string_view id, std::string_view problem)
{
    throw RecordError(fmt::format("puzzles[{}] (\"{}\"): {}", index, id, problem));
}

bool IsCellCode(int64_t code)
{
    // The range test comes first because the cast to `int` could turn a huge code into a valid
    // one: 4,294,967,297 would become 1.
    return std::in_range<uint8_t>(code) && BankCell::IsValid(static_cast<int>(code));
}

PuzzleData CheckedPuzzle(const PuzzleJsonModelData& entry, size_t index)
{
    PuzzleData puzzle(entry.id, static_cast<GameDifficulty>(entry.diff), {});
    if (!IsStorableID(entry.id))
        FailEntry(index, entry.id, "an id is one word");
    if (!IsMember(puzzle.Difficulty))
        FailEntry(index, entry.id, fmt::format("there is no difficulty {}", entry.diff));
    if (entry.data.size() != CellCount)
        FailEntry(index, entry.id, fmt::format("data has {} cells instead of 81", entry.data.size()));
    if (!std::ranges::all_of(entry.data, IsCellCode))
        FailEntry(index, entry.id, "a cell is 1 to 9, or 101 to 109 for a given");

    puzzle.AverageTimeMS = entry.avg;
    puzzle.MedianTimeMS = entry.med;
    // Relies on the checks above: the size check keeps the copy within the array, and the code
    // check makes each value fit a byte.
    std::ranges::copy(entry.data, puzzle.Puzzle.begin());
    return puzzle;
}

/// Nobody solves a puzzle in under a second, so such a median stands for none.
void ReplaceMissingMedians(PuzzleDatabaseDictionary& puzzles)
{
    constexpr float ShortestMS = 1000;
    constexpr float FallbackMS = 180'000;

    std::map<GameDifficulty, float> smallest;
    for (const auto& [id, puzzle] : puzzles) {
        float& time = smallest.try_emplace(puzzle.Difficulty, puzzle.MedianTimeMS).first->second;
        time = std::min(time, puzzle.MedianTimeMS);
    }
    for (auto& [id, puzzle] : puzzles) {
        if (puzzle.MedianTimeMS < ShortestMS)
            puzzle.MedianTimeMS = smallest[puzzle.Difficulty] > 0 ? smallest[puzzle.Difficulty] : FallbackMS;
    }
}

using Run = std::span<const CampaignPuzzle>;
constexpr size_t OuterRunLength = 250;

/// The quickest 250, three equal runs of those that follow, and the slowest 250.
std::array<Run, 5> SplitIntoRuns(Run sorted)
{
    // The `max` keeps the unsigned subtraction from wrapping. 2,000 puzzles give middle runs of
    // (2,000 - 500) / 3 = 500, while 500 or fewer give empty ones.
    const size_t length = (std::max(sorted.size(), 2 * OuterRunLength) - 2 * OuterRunLength) / 3;
    const auto middle = [&](size_t index) { return sorted.subspan(OuterRunLength + index * length, length); };
    // Needs at least 250 entries, which `ImportCampaign` ensures, because `first` and `last` must
    // not reach beyond the span.
    return {sorted.first(OuterRunLength), middle(0), middle(1), middle(2), sorted.last(OuterRunLength)};
}

CampaignSequenceData PlaceRun(PuzzleDatabase& bank, Run run)
{
    // Extreme starting values, which the first entry's time replaces; an empty run keeps them.
    CampaignSequenceData sequence{.IntervalMin = static_cast<float>(std::numeric_limits<int32_t>::max()),
                                  .IntervalMax = -1};
    for (const CampaignPuzzle& entry : run) {
        const auto time = static_cast<float>(entry.avg);
        // `ImportCampaign` has already found each id of the run in the bank.
        bank.Puzzles.At(entry.id).AverageTimeMS = time;
        sequence.Data.push_back(entry.id);
        sequence.IntervalMin = std::min(sequence.IntervalMin, time);
        sequence.IntervalMax = std::max(sequence.IntervalMax, time);
    }
    return sequence;
}

} // namespace

void ImportPuzzles(PuzzleDatabase& bank, const PuzzleJsonData& list)
{
    PuzzleDatabaseDictionary puzzles;
    for (size_t index = 0; index < list.puzzles.size(); ++index) {
        const PuzzleJsonModelData& entry = list.puzzles[index];
        // Passed over before the checks, so a malformed entry of these difficulties raises no
        // error and its id does not count as used.
        if (entry.diff < static_cast<int32_t>(GameDifficulty::Easy))
            continue;
        if (puzzles.ContainsKey(entry.id))
            FailEntry(index, entry.id, "this id is used twice");
        puzzles.Add(entry.id, CheckedPuzzle(entry, index));
    }
    ReplaceMissingMedians(puzzles);
    bank.Puzzles = std::move(puzzles);
}

void ImportCampaign(PuzzleDatabase& bank, CampaignPuzzleList list)
{
    if (list.puzzles.size() < OuterRunLength)
        throw RecordError(
            fmt::format("a campaign needs {} puzzles, and there are {}", OuterRunLength, list.puzzles.size()));
    // Stable, so puzzles with equal averages keep the order of the file and the deal is
    // repeatable.
    std::ranges::stable_sort(list.puzzles, {}, &CampaignPuzzle::avg);
    // The runs are views into `list.puzzles`, which must not be resized or reordered from here on.
    const auto runs = SplitIntoRuns(list.puzzles);
    for (const CampaignPuzzle& entry : runs | std::views::join) {
        if (!bank.Puzzles.ContainsKey(entry.id))
            throw RecordError(fmt::format("the puzzle \"{}\" is not in the bank", entry.id));
    }

    bank.CampaignData.Clear();
    for (int index = 0; index < std::ssize(runs); ++index) {
        CampaignSequenceData& sequence = bank.CampaignData.Add(index, PlaceRun(bank, runs[index]));
        // Each later sequence starts where the one before it ended, which closes the gap between
        // runs: if one ends at 200,000 and the next begins at 210,000, the next gets 200,000 as
        // its minimum.
        if (index > 0)
            sequence.IntervalMin = bank.CampaignData.At(index - 1).IntervalMax;
    }
}

} // namespace Brevanto::Sudoku
