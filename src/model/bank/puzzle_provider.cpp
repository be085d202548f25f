/*
 * Holds the one loaded bank and picks puzzles from it by id, by seed or by difficulty. Access goes
 * through Bank, which loads on first use. Beside the database stands an index of pointers into it,
 * grouped by difficulty, so the two must be replaced together. A seeded pick depends on the seed,
 * the order of the puzzles and the number of draws made.
 */
#include "model/bank/puzzle_provider.h"

#include "engine/core/statics.h"
#include "engine/data/content.h"
#include "model/bank/bank_text.h"
#include "model/settings/settings_v1.h"
#include "platform/clock.h"

#include <map>
#include <optional>

namespace Brevanto::Sudoku {
namespace {

struct LoadedBank {
    std::optional<PuzzleDatabase> Database;
    std::map<GameDifficulty, std::vector<const PuzzleData*>> DatabaseByDifficulty;
};

LoadedBank& Bank()
{
    LoadedBank& bank = Static<LoadedBank>();
    // A bank that could not be read stays empty, so the next call tries again.
    if (!bank.Database)
        PuzzleProvider::LoadDatabase();
    return bank;
}

} // namespace

const PuzzleData* PuzzleProvider::GetPuzzle(const std::string& puzzleID)
{
    return Bank().Database->Puzzles.Find(puzzleID);
}

const PuzzleData& PuzzleProvider::GetOnBoardingPuzzle()
{
    const PuzzleData* puzzle = GetPuzzle(Bank().Database->OnBoarding_ID);
    if (!puzzle)
        throw ContentError(BankFile, 0, "the tutorial puzzle is missing");
    return *puzzle;
}

const PuzzleData& PuzzleProvider::GetRandomPuzzle(int32_t seed)
{
    SeededRandom rand(seed);
    // The upper bound is excluded, so a seeded pick never has the difficulty VeryHard.
    const int32_t level =
        rand.Next(static_cast<int32_t>(GameDifficulty::Easy), static_cast<int32_t>(GameDifficulty::VeryHard));
    // The same generator goes on: its first draw chose the difficulty and its second chooses the
    // puzzle. An extra draw between them would change the daily puzzle.
    return Internal_GetRandomPuzzle(static_cast<GameDifficulty>(level), rand);
}

const PuzzleData& PuzzleProvider::GetRandomPuzzle(GameDifficulty difficulty)
{
    SeededRandom rand(static_cast<int32_t>(Platform::Clock::Current().Now().Count));
    return Internal_GetRandomPuzzle(difficulty, rand);
}

const PuzzleData& PuzzleProvider::Internal_GetRandomPuzzle(GameDifficulty difficulty, SeededRandom& rand)
{
    // Looking up a difficulty that the index lacks adds an empty list, which the next check
    // refuses.
    const std::vector<const PuzzleData*>& puzzles = Bank().DatabaseByDifficulty[difficulty];
    if (puzzles.empty())
        throw ContentError(BankFile, 0, "there is no puzzle of difficulty " + NameOf(difficulty));
    return *puzzles.at(rand.Next(static_cast<int32_t>(puzzles.size())));
}

float PuzzleProvider::GetDifficultyAvgTime(GameDifficulty difficulty)
{
    const float* time = Bank().Database->AverageTimes.Find(difficulty);
    return time ? *time : 0;
}

void PuzzleProvider::LoadDatabase()
{
    constexpr int FirstSequenceCount = 50;
    // Taken directly, because Bank would call this method again while nothing is loaded.
    LoadedBank& bank = Static<LoadedBank>();
    // The text is parsed before anything is assigned, so a malformed file leaves the earlier bank
    // in place. The index starts out empty and is filled only once the database has reached its
    // final place, as its pointers lead there.
    bank = {ParseBank(ReadContent(BankFile), BankFile), {}};
    for (const PuzzleData& puzzle : bank.Database->StoredPuzzles())
        bank.DatabaseByDifficulty[puzzle.Difficulty].push_back(&puzzle);
    bank.Database->RebuildCampaign(SettingsV1::CampaignSequenceCount(), FirstSequenceCount);
}

void PuzzleProvider::RebuildCampaign(int nSequences, int firstSequenceCount)
{
    Bank().Database->RebuildCampaign(nSequences, firstSequenceCount);
}

const CampaignPuzzleDatabaseDictionary& PuzzleProvider::GetSequencesData()
{
    return Bank().Database->CampaignData;
}

} // namespace Brevanto::Sudoku
