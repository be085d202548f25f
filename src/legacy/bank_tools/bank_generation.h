// Makes the puzzles of a bank from a seed.

#pragma once

#include "legacy/bank_tools/puzzle_grader.h"
#include "model/bank/puzzle_data.h"

#include <functional>
#include <optional>
#include <vector>

namespace Brevanto::Sudoku {

struct LevelRecipe {
    GameDifficulty Difficulty;
    int Count;
    int LeastEmpty;
    int MostEmpty;
    Technique Needs; ///< It is needed, and it suffices.
};

/// No level stops at hidden pairs: the gap keeps the two hardest levels clearly apart.
/// With 1,500 of each daily level, the daily pick repeats no puzzle within about six years.
constexpr LevelRecipe LevelRecipes[] = {
    {GameDifficulty::VeryEasy, 200, 15, 15, Technique::OnlyCandidate},
    {GameDifficulty::Easy, 1500, 36, 42, Technique::OnlyCandidate},
    {GameDifficulty::Medium, 1500, 46, 50, Technique::OnlyPlace},
    {GameDifficulty::Hard, 1500, 52, 64, Technique::OnlyPlace},
    {GameDifficulty::VeryHard, 500, 50, 64, Technique::PairOrLocked},
    {GameDifficulty::GrandMaster, 500, 50, 64, Technique::Beyond},
};

struct GenerationOptions {
    uint32_t Seed = 1;
    std::optional<int> CountPerLevel;                          ///< In place of the recipes' counts.
    int Threads = 1;                                           ///< Has no bearing on the result.
    std::function<void(size_t done, size_t total)> OnProgress; ///< Called on the caller's thread.
};

/// Level by level. The first puzzle has 5 in its centre, as the tutorial puzzle that is made from it must.
std::vector<PuzzleData> GeneratePuzzles(const GenerationOptions& options);

} // namespace Brevanto::Sudoku
