// The JSON files that the bank's tools read and write.

#pragma once

#include "model/bank/puzzle_data.h"

#include <string>
#include <vector>

namespace Brevanto::Sudoku {

struct PuzzleJsonModelData {
    std::string id;
    int32_t diff = 0; ///< A `GameDifficulty`.
    float med = 0;    ///< In milliseconds.
    float avg = 0;
    std::vector<int64_t> data; ///< 81 `BankCell` codes. Any numbers are read, so that an error can name the puzzle.

    static PuzzleJsonModelData Of(const PuzzleData& puzzle)
    {
        return {puzzle.PuzzleID,
                static_cast<int32_t>(puzzle.Difficulty),
                puzzle.MedianTimeMS,
                puzzle.AverageTimeMS,
                {puzzle.Puzzle.begin(), puzzle.Puzzle.end()}};
    }

    void Describe(Fields& fields) { fields("id", id)("diff", diff)("med", med)("avg", avg)("data", data); }
};

/// The puzzle list file.
struct PuzzleJsonData {
    std::vector<PuzzleJsonModelData> puzzles;

    static PuzzleJsonData Of(const auto& bankPuzzles)
    {
        PuzzleJsonData list;
        for (const PuzzleData& puzzle : bankPuzzles)
            list.puzzles.push_back(PuzzleJsonModelData::Of(puzzle));
        return list;
    }

    void Describe(Fields& fields) { fields("puzzles", puzzles); }
};

struct CampaignPuzzle {
    std::string id;
    int32_t avg = 0; ///< In milliseconds.

    void Describe(Fields& fields) { fields("id", id)("avg", avg); }
};

/// The campaign file.
struct CampaignPuzzleList {
    std::vector<CampaignPuzzle> puzzles;

    void Describe(Fields& fields) { fields("puzzles", puzzles); }
};

/// The file of very easy puzzles.
struct SuperEasyClass {
    std::vector<PuzzleData> DB;

    void Describe(Fields& fields) { fields("DB", DB); }
};

} // namespace Brevanto::Sudoku
