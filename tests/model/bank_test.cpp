// The bank's text form, and how a puzzle is chosen from it.

#include "engine/data/content.h"
#include "model/bank/bank_text.h"
#include "model/bank/puzzle_provider.h"
#include "model_fixture.h"

#include <set>

namespace Brevanto::Sudoku {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;
using BankTest = ModelTest;

/// Stored slowest first; a puzzle's id is its median time.
PuzzleDatabase BankOf(int count)
{
    PuzzleDatabase bank;
    // Going down from the highest time means that the campaign tests pass only if the sequences
    // are sorted by time and not taken in stored order.
    for (int time = count - 1; time >= 0; --time) {
        PuzzleData puzzle = SamplePuzzle();
        puzzle.PuzzleID = std::to_string(time);
        puzzle.MedianTimeMS = static_cast<float>(time);
        bank.Puzzles.Add(puzzle.PuzzleID, puzzle);
    }
    return bank;
}

const PuzzleData& DailyPick(Ticks day)
{
    // The day number is the seed and nothing else goes in, so the pick depends on the date alone
    // and not on the time or the player.
    return PuzzleProvider::GetRandomPuzzle(static_cast<int32_t>(day.DayNumber()));
}

TEST(SeededRandom, KeepsItsSequence)
{
    const std::pair<int32_t, std::vector<int32_t>> cases[] = {
        {0, {1559595546, 1755192844, 1649316166, 1198642031, 442452829}},
        {738885, {2049811597, 928965758}},
        {-739416, {778161620, 510820499}},
    };
    for (const auto& [seed, draws] : cases) {
        // Each case starts a new generator, because a draw depends on the draws before it.
        SeededRandom random(seed);
        for (const int32_t draw : draws)
            EXPECT_EQ(random.Next(), draw) << seed;
    }
    // INT32_MIN has no positive counterpart in 32 bits, so it has to be treated as INT32_MAX
    // rather than negated.
    EXPECT_EQ(SeededRandom(INT32_MIN).Next(), SeededRandom(INT32_MAX).Next());
    EXPECT_THROW(SeededRandom(0).Next(-1), std::invalid_argument);
}

// If this fails, players of different versions no longer share a day's puzzle. The shipped bank's order is frozen.
TEST_F(BankTest, DailyPuzzlesNeverChange)
{
    // A daily pick takes no account of difficulty, so one date can be Hard and another Medium.
    EXPECT_EQ(DailyPick(Ticks::FromDate(2024, 1, 1)).Difficulty, GameDifficulty::Hard);
    EXPECT_EQ(DailyPick(Ticks::FromDate(2025, 6, 15)).Difficulty, GameDifficulty::Medium);
    EXPECT_EQ(DailyPick(Ticks::FromDate(2024, 1, 1)).PuzzleID, "d0bca0fe-f6ba-48f2-adf5-c3c2d98b12c6");
    EXPECT_EQ(DailyPick(Ticks::FromDate(2025, 6, 15)).PuzzleID, "f1d0fbd7-b9de-47fa-a2fa-69c44add1d5d");
    EXPECT_EQ(DailyPick(Ticks::FromDate(2030, 12, 31)).PuzzleID, "0bbedecd-03cc-402d-8a5a-29686440556d");
}

TEST_F(BankTest, NoDailyPuzzleComesBackForYears)
{
    constexpr int Days = 2000;
    std::set<std::string> seen;
    for (int day = 0; day < Days; ++day)
        seen.insert(DailyPick(Ticks::FromDate(2026, 1, 1).AddDays(day)).PuzzleID);
    // The set drops repeats, so a size of 2000 means about five and a half years without one.
    EXPECT_EQ(seen.size(), Days);
}

TEST_F(BankTest, RandomPickFollowsTheClockAndTheDifficulty)
{
    const PuzzleData& first = PuzzleProvider::GetRandomPuzzle(GameDifficulty::VeryHard);
    EXPECT_EQ(first.Difficulty, GameDifficulty::VeryHard);
    // Within the same second the clock gives the same pick; one second later it gives another.
    EXPECT_EQ(PuzzleProvider::GetRandomPuzzle(GameDifficulty::VeryHard), first);
    Device.Clock.Advance(std::chrono::seconds(1));
    EXPECT_NE(PuzzleProvider::GetRandomPuzzle(GameDifficulty::VeryHard), first);

    // The lookup returns a pointer to the bank's own entry, not a copy, and null for an unknown
    // id.
    EXPECT_EQ(PuzzleProvider::GetPuzzle(first.PuzzleID), &first);
    EXPECT_EQ(PuzzleProvider::GetPuzzle("none"), nullptr);
    EXPECT_EQ(PuzzleProvider::GetSequencesData().Count(), 10);
    EXPECT_THROW(PuzzleProvider::GetRandomPuzzle(GameDifficulty::NotInUse_Kids0), ContentError);
}

TEST(PuzzleDatabase, CampaignSplitsThePuzzlesByTime)
{
    PuzzleDatabase bank = BankOf(1000);
    // The first sequence takes the 50 fastest puzzles. The other 950 are divided by the 10 asked
    // for, giving 95 to a sequence, so number 9 starts at 50 + 8 * 95 = 810.
    bank.RebuildCampaign(10, 50);
    const auto extent = [&](int index) {
        const CampaignSequenceData& sequence = bank.CampaignData.At(index);
        return fmt::format("{} to {}: {} from {}", sequence.IntervalMin, sequence.IntervalMax, sequence.Data.size(),
                           sequence.Data.front());
    };
    EXPECT_EQ(extent(0), "0 to 49: 50 from 0");
    EXPECT_EQ(extent(1), "50 to 144: 95 from 50");
    EXPECT_EQ(extent(9), "810 to 904: 95 from 810");
}

TEST(PuzzleDatabase, CampaignStopsWhereThePuzzlesDo)
{
    // Up to 50 puzzles fit in the first sequence. With 55, the 5 left over make 5 / 10 = 0 for
    // each further sequence, so there is just the one; with 60 the share is 1 and all ten exist. A
    // huge or negative number asked also leaves the first alone.
    const std::array<int, 3> cases[] = {{0, 10, 0},   {20, 10, 1},        {55, 10, 1},
                                        {60, 10, 10}, {60, INT32_MAX, 1}, {60, -4, 1}};
    for (const auto& [puzzles, asked, expected] : cases) {
        PuzzleDatabase bank = BankOf(puzzles);
        bank.RebuildCampaign(asked, 50);
        EXPECT_EQ(bank.CampaignData.Count(), expected) << puzzles << " puzzles in " << asked;
    }
}

TEST(PuzzleDatabase, AverageCountsARepeatedTimeOnce)
{
    PuzzleDatabase bank = BankOf(4);
    bank.Puzzles.At("0").Difficulty = GameDifficulty::Hard;
    // The medium puzzles now have the times 1, 3 and 3. Counting 3 once gives (1 + 3) / 2 = 2, not
    // 7 / 3. The hard puzzle, whose only time is 0, gets no entry.
    bank.Puzzles.At("2").MedianTimeMS = 3;
    bank.FillAverageTimes();
    EXPECT_THAT(bank.AverageTimes, ElementsAre(testing::Pair(GameDifficulty::Medium, 2)));
}

TEST(BankText, RoundTripKeepsEverythingInOrder)
{
    PuzzleDatabase bank = BankOf(3);
    bank.OnBoarding_ID = "1";
    bank.Puzzles.At("1").AverageTimeMS = 1234.567f;
    bank.FillAverageTimes();
    // The comparisons below are by position, so the text must keep the bank's slowest-first order
    // as well as the fraction in the average time.
    const PuzzleDatabase read = ParseBank(FormatBank(bank), "bank");
    EXPECT_TRUE(std::ranges::equal(read.Puzzles, bank.Puzzles));
    EXPECT_TRUE(std::ranges::equal(read.AverageTimes, bank.AverageTimes));
    EXPECT_EQ(read.OnBoarding_ID, "1");
}

TEST(BankText, AFaultNamesItsLine)
{
    const std::string cells(80, 'a');
    const std::string first = "puzzle a Easy 1 2 1" + cells + "\n";
    for (const std::string& line :
         {first, "puzzle b Easy 1 2 " + cells, "puzzle b Easy 1 2 j" + cells, "puzzle b Simple 1 2 1" + cells,
          "puzzle b Easy nan 2 1" + cells, std::string("average Easy"), std::string("average Easy 1 2"),
          std::string("riddle")})
        EXPECT_THAT([&] { ParseBank(first + line, "bank"); }, ThrowsMessage<ContentError>(HasSubstr("bank:2:")))
            << line;
}

} // namespace
} // namespace Brevanto::Sudoku
