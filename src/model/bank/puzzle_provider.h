// Where every game gets its puzzle. The bank is loaded on first use and stays for the run.

#pragma once

#include "model/bank/puzzle_database.h"
#include "model/bank/seeded_random.h"

#include <string>

namespace Brevanto::Sudoku {

/// A bank that is missing, malformed or lacks what is asked of it throws `ContentError`.
class PuzzleProvider {
public:
    static constexpr std::string_view BankFile = "bank/PuzzleDatabase.txt";
    static constexpr float SeqUpThreshold = 1;
    static constexpr float SeqDownThreshold = -1;

    /// Null when the bank has no such puzzle.
    static const PuzzleData* GetPuzzle(const std::string& puzzleID);
    static const PuzzleData& GetOnBoardingPuzzle();

    /// The daily pick, seeded with the day's number: the same puzzle for every player.
    static const PuzzleData& GetRandomPuzzle(int32_t seed);
    /// A pick seeded by the clock.
    static const PuzzleData& GetRandomPuzzle(GameDifficulty difficulty);
    static const PuzzleData& Internal_GetRandomPuzzle(GameDifficulty difficulty, SeededRandom& rand);

    /// In milliseconds; 0 when the bank has none.
    static float GetDifficultyAvgTime(GameDifficulty difficulty);

    /// Reads the bank anew, which ends the life of every puzzle handed out before.
    static void LoadDatabase();
    static void RebuildCampaign(int nSequences, int firstSequenceCount);
    static const CampaignPuzzleDatabaseDictionary& GetSequencesData();
};

} // namespace Brevanto::Sudoku
