/*
 * Derives win counts, rates and times from a span of reports without changing them. The two rates
 * share `Percent`, which gives no value for an empty set, while the times fall back to 0.
 */
#include "model/progress/statistics_figures.h"

#include "engine/data/format.h"

#include <algorithm>
#include <limits>

namespace Brevanto::Sudoku::StatisticsFigures {
namespace {

std::optional<int> Percent(int part, int whole)
{
    if (whole < 1)
        return std::nullopt;
    // Dividing as floats keeps the fraction until the cast drops it: 2 of 3 is 66.67 and gives 66.
    return static_cast<int>(static_cast<float>(part) / static_cast<float>(whole) * 100);
}

} // namespace

int GamesWon(Reports reports)
{
    return static_cast<int>(std::ranges::count_if(reports, &GameReport::IsSolved));
}

std::optional<int> WinRate(Reports reports)
{
    return Percent(GamesWon(reports), static_cast<int>(reports.size()));
}

std::optional<int> WeekWinRate(Reports reports, Ticks now)
{
    // Steps back from today's midnight by the day's number, so a Wednesday, day 3, goes back three
    // days to Sunday.
    const Ticks weekStart = now.Date().AddDays(-now.DayOfWeek());
    int started = 0;
    int won = 0;
    for (const GameReport& report : reports) {
        if (report.Start >= weekStart) {
            ++started;
            won += report.IsSolved();
        }
    }
    return Percent(won, started);
}

int BestTime(Reports reports, int shortest)
{
    std::optional<int> best;
    for (const GameReport& report : reports) {
        // The first match is compared with itself, so `best` needs no artificial starting value.
        if (report.IsSolved() && report.ElapsedTime >= shortest)
            best = std::min(report.ElapsedTime, best.value_or(report.ElapsedTime));
    }
    return best.value_or(0);
}

int AverageTime(Reports reports)
{
    int64_t total = 0;
    for (const GameReport& report : reports) {
        if (report.IsSolved())
            total += report.ElapsedTime;
    }
    // Also keeps the division below from dividing by zero, since a positive total needs at least
    // one win.
    if (total <= 0)
        return 0;
    // A float rounds the very largest times up, past what an int holds.
    const auto average = static_cast<int64_t>(static_cast<float>(total) / static_cast<float>(GamesWon(reports)));
    return static_cast<int>(std::min<int64_t>(average, std::numeric_limits<int>::max()));
}

std::string RateText(int percent)
{
    return Format("{0}%", percent);
}

std::string TimeText(int seconds)
{
    // Minutes are not carried into hours: 4508 seconds are 75 minutes and 8 seconds.
    return Format("{0}m {1:00}s", seconds / 60, seconds % 60);
}

} // namespace Brevanto::Sudoku::StatisticsFigures
