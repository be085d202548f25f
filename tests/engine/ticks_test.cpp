// Dates and times, and their stored form.

#include "engine/data/ticks.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

// Moments are counted in steps of 100 nanoseconds from the first day of year 1, and these checks
// compare that count with file times, Unix times and ISO text.
TEST(Ticks, CountsFromTheKnownEpochs)
{
    EXPECT_EQ(Ticks::FromDate(1, 1, 1).Count, 0);
    EXPECT_EQ(Ticks::FromDate(1970, 1, 1).Count, 621'355'968'000'000'000);
    EXPECT_EQ(Ticks::FromDate(1970, 1, 1).ToFileTime(), 116'444'736'000'000'000);
    EXPECT_EQ(Ticks::FromUnixTime(std::chrono::seconds(1'741'342'530)).ToIso(), "2025-03-07T10:15:30");
    EXPECT_EQ(Ticks::FromDate(2025, 3, 7).DayOfWeek(), 5);
}

TEST(Ticks, MonthsKeepTheDayWhereTheyCan)
{
    const Ticks moment = *Ticks::Parse("2024-01-31T08:00:00");
    // The 31st does not exist in the target month, so its last day is taken: the 29th in a leap
    // year's February.
    EXPECT_EQ(moment.AddMonths(1).ToIso(), "2024-02-29T08:00:00");
    EXPECT_EQ(moment.AddMonths(-2).ToIso(), "2023-11-30T08:00:00");
    EXPECT_EQ(moment.MonthStart(), Ticks::Parse("2024-01-01"));
}

TEST(Ticks, RejectsWhatIsNoMoment)
{
    for (const char* text : {"", "2025-3-7", "2025-02-29", "2025-13-01", "0000-01-01", "2025-03-07T24:00:00"})
        EXPECT_FALSE(Ticks::Parse(text)) << text;
}

TEST(Ticks, DamagedStampsSaturate)
{
    const Ticks highest{std::numeric_limits<int64_t>::max()};
    const Ticks lowest{std::numeric_limits<int64_t>::min()};
    // Sums and differences stop at the limits of the type instead of overflowing, and text stops
    // at years 1 and 9999.
    EXPECT_EQ(highest.AddDays(1), highest);
    EXPECT_EQ(lowest - highest, TickSpan::min());
    EXPECT_EQ(highest.AddMonths(1).ToIso(), "9999-12-31T23:59:59");
    EXPECT_EQ(lowest.ToIso(), "0001-01-01T00:00:00");
}

} // namespace
