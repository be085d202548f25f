// The figures of the statistics, and the grid of a month.

#include "model/progress/month_grid.h"
#include "model/progress/statistics_figures.h"

#include <gtest/gtest.h>

namespace Brevanto::Sudoku {
namespace {

// A solved report. Start and end default to an unset time, so tests of durations alone can leave
// them out.
GameReport ReportOfWin(int seconds, Ticks start = {}, Ticks end = {})
{
    return {.Start = start, .End = end, .ElapsedTime = seconds, .ProgressState = PuzzleProgressState::Solved};
}

GameReport ReportOfLoss(Ticks start = {})
{
    return {.Start = start, .ElapsedTime = 10, .ProgressState = PuzzleProgressState::Failed};
}

TEST(StatisticsFigures, TimesComeFromWinsAloneAndEverythingRoundsDown)
{
    using namespace StatisticsFigures;
    // The loss lasts only 10 seconds, so it would win the best time and pull down the average if
    // losses were timed. The two wins give 2 of 3, or 66.7, cut to 66, and (130 + 95) / 2 = 112.5,
    // cut to 112.
    const std::vector reports{ReportOfWin(130), ReportOfLoss(), ReportOfWin(95)};
    EXPECT_EQ(WinRate(reports), 66);
    EXPECT_EQ(BestTime(reports), 95);
    EXPECT_EQ(AverageTime(reports), 112);
    EXPECT_EQ(TimeText(75 * 60 + 8), "75m 08s");

    // With no games there is no rate at all, while a list holding only losses has an average of 0.
    EXPECT_EQ(WinRate({}), std::nullopt);
    EXPECT_EQ(AverageTime(std::vector{ReportOfLoss()}), 0);
    EXPECT_EQ(AverageTime(std::vector{ReportOfWin(INT32_MAX)}), INT32_MAX);
    // A time of 0 does not count as a best time while a positive one exists. With nothing above
    // zero the answer is 0, not the smaller -1.
    EXPECT_EQ(BestTime(std::vector{ReportOfWin(0), ReportOfWin(200)}), 200);
    EXPECT_EQ(BestTime(std::vector{ReportOfWin(0), ReportOfWin(-1)}), 0);
}

TEST(StatisticsFigures, TheWeekHoldsTheGamesStartedSinceSundayBegan)
{
    const auto march = [](int day, int hour) { return Ticks::FromDate(2025, 3, day, hour); };
    // The first game starts on Saturday at 23:00 and ends on Sunday. Counted by its start it falls
    // outside the week, leaving one win and one loss, or 50; counted by its end the rate would be
    // 66.
    const std::vector reports{ReportOfWin(60, march(8, 23), march(9, 1)), ReportOfWin(60, march(9, 0), march(9, 1)),
                              ReportOfLoss(march(9, 8))};

    EXPECT_EQ(StatisticsFigures::WeekWinRate(reports, march(9, 15)), 50) << "on the Sunday itself";
    EXPECT_EQ(StatisticsFigures::WeekWinRate(reports, march(15, 23)), 50);
    // The next Sunday opens a new week at midnight, and a week without games has no rate.
    EXPECT_EQ(StatisticsFigures::WeekWinRate(reports, march(16, 0)), std::nullopt);
}

TEST(MonthGrid, DaysRunFromTheSlotOfTheFirstOnesWeekday)
{
    // Slot 0 is a Sunday. March 2025 begins on a Saturday, so its 31 days take slots 6 to 36;
    // February 2024 begins on a Thursday and, with its leap day, takes 4 to 32.
    const struct {
        int Year, Month, FirstSlot, LastSlot;
    } cases[] = {{2026, 2, 0, 27}, {2025, 3, 6, 36}, {2024, 2, 4, 32}};
    for (const auto& [year, month, first, last] : cases) {
        const MonthGrid grid(Ticks::FromDate(year, month, 17, 12));
        for (int slot = 0; slot < MonthGrid::Slots; ++slot) {
            // For slots outside the month this day number is out of range, as with 0 just before
            // the first; the comparison below then expects no date instead.
            const std::optional date = Ticks::FromDate(year, month, slot - first + 1);
            EXPECT_EQ(grid.DateAt(slot), slot >= first && slot <= last ? date : std::nullopt) << year << " " << slot;
        }
    }
}

} // namespace
} // namespace Brevanto::Sudoku
