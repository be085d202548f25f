/*
 * Converts between a count of ticks since 0001-01-01 and calendar dates, ISO text, Unix time and
 * file time. Calendar work is done by chrono, whose days start at 1970 and are shifted by a
 * constant. Adding and subtracting stop at the ends of the 64-bit range, and the parts of a date
 * are read from a moment first clamped to the years 1 to 9999.
 */
#include "engine/data/ticks.h"

#include "engine/data/strings.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>

inline namespace Engine {
namespace {

namespace chrono = std::chrono;

constexpr int LastYear = 9999;

// Counted in days from 0001-01-01.
constexpr int64_t FileTimeEpochDay = 584'388;
constexpr int64_t UnixEpochDay = 719'162;
// The days of the years 1 to 9999, so the last moment in the calendar is one tick before this many
// days.
constexpr int64_t CalendarDays = 3'652'059;

constexpr int64_t Lowest = std::numeric_limits<int64_t>::min();
constexpr int64_t Highest = std::numeric_limits<int64_t>::max();

int64_t Sum(int64_t a, int64_t b)
{
    int64_t sum = 0;
    // A sum overflows only when both operands have the same sign, so the sign of `b` tells which
    // end was passed.
    return __builtin_add_overflow(a, b, &sum) ? (b < 0 ? Lowest : Highest) : sum;
}

int64_t Difference(int64_t a, int64_t b)
{
    int64_t difference = 0;
    // Here the ends are swapped: taking away a positive `b` can only pass the low one.
    return __builtin_sub_overflow(a, b, &difference) ? (b > 0 ? Lowest : Highest) : difference;
}

int64_t InCalendar(Ticks moment)
{
    return std::clamp<int64_t>(moment.Count, 0, CalendarDays * Ticks::PerDay - 1);
}

chrono::year_month_day CivilDate(Ticks moment)
{
    // Day 0 becomes -719162, which is 0001-01-01 to chrono. Clamping first matters because
    // division of a negative count would round towards zero, to the wrong day.
    return chrono::sys_days(chrono::days(InCalendar(moment) / Ticks::PerDay - UnixEpochDay));
}

/// Whether `text` has a digit wherever `shape` has a zero, and is the same elsewhere.
bool HasShape(std::string_view text, std::string_view shape)
{
    return std::ranges::equal(text, shape,
                              [](char c, char wanted) { return wanted == '0' ? c >= '0' && c <= '9' : c == wanted; });
}

} // namespace

Ticks Ticks::FromDate(int year, int month, int day, int hour, int minute, int second)
{
    // Year and month are clamped, but day and time are added to the month's start and carry over:
    // 2023-02-30 becomes 2023-03-02.
    const auto first = chrono::year(std::clamp(year, 1, LastYear)) / std::clamp(month, 1, 12) / 1;
    const Ticks monthStart{(chrono::sys_days(first).time_since_epoch().count() + UnixEpochDay) * PerDay};
    return monthStart.AddDays(int64_t{day} - 1) + chrono::hours(hour) + chrono::minutes(minute) +
           chrono::seconds(second);
}

Ticks Ticks::FromUnixTime(TickSpan sinceEpoch)
{
    return Ticks{UnixEpochDay * PerDay} + sinceEpoch;
}

std::optional<Ticks> Ticks::Parse(std::string_view text)
{
    if (!HasShape(text, "0000-00-00") && !HasShape(text, "0000-00-00T00:00:00"))
        return std::nullopt;
    const auto number = [text](size_t start, size_t length) {
        // A date alone has 10 characters, so the time parts, from 11 on, read as 0 and `substr` is
        // not called past the end, where it would throw.
        return start < text.size() ? ParseNumber<int>(text.substr(start, length)).value_or(0) : 0;
    };
    // Year "0000" is clamped to 1 and month "13" to 12, so they fail the comparison below as well.
    // Comparing only the beginning lets a date without a time match.
    const Ticks moment =
        FromDate(number(0, 4), number(5, 2), number(8, 2), number(11, 2), number(14, 2), number(17, 2));
    // A part that is out of range, as in "02-30", carries into the next and so does not come back the same.
    return moment.ToIso().starts_with(text) ? std::optional(moment) : std::nullopt;
}

std::string Ticks::ToIso() const
{
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", Year(), Month(), Day(), Hour(), Minute(), Second());
}

int Ticks::Year() const
{
    return static_cast<int>(CivilDate(*this).year());
}

int Ticks::Month() const
{
    return static_cast<int>(static_cast<unsigned>(CivilDate(*this).month()));
}

int Ticks::Day() const
{
    return static_cast<int>(static_cast<unsigned>(CivilDate(*this).day()));
}

int Ticks::Hour() const
{
    return static_cast<int>(TimeOfDay() / chrono::hours(1));
}

int Ticks::Minute() const
{
    // At 13:45 this is 825 whole minutes, and 825 % 60 leaves 45.
    return static_cast<int>(TimeOfDay() / chrono::minutes(1) % 60);
}

int Ticks::Second() const
{
    return static_cast<int>(TimeOfDay() / chrono::seconds(1) % 60);
}

int Ticks::DayOfWeek() const
{
    return static_cast<int>(chrono::weekday(CivilDate(*this)).c_encoding());
}

int Ticks::DaysInMonth() const
{
    // The qualifier is needed because the member of the same name hides the free function.
    return Engine::DaysInMonth(Year(), Month());
}

Ticks Ticks::Date() const
{
    return {InCalendar(*this) / PerDay * PerDay};
}

Ticks Ticks::MonthStart() const
{
    return Date().AddDays(1 - Day());
}

TickSpan Ticks::TimeOfDay() const
{
    return TickSpan(InCalendar(*this) % PerDay);
}

Ticks Ticks::AddDays(int64_t days) const
{
    // The days are clamped before the multiplication so that it cannot overflow; the addition then
    // saturates by itself.
    return *this + TickSpan(std::clamp(days, Lowest / PerDay, Highest / PerDay) * PerDay);
}

Ticks Ticks::AddMonths(int months) const
{
    // Months are counted from year 0, so that division gives the year and the remainder the month.
    // 2023-11 plus 3 is 24289, which is year 2024, remainder 1, so February. The bounds are
    // January of year 1 and December of 9999.
    const int64_t target = std::clamp<int64_t>(int64_t{Year()} * 12 + Month() - 1 + months, 12, LastYear * 12 + 11);
    const auto year = static_cast<int>(target / 12);
    const auto month = static_cast<int>(target % 12 + 1);
    // The day is cut to the new month's length, so January 31 plus one month is the last of
    // February instead of a day in March.
    return FromDate(year, month, std::min(Day(), Engine::DaysInMonth(year, month))) + TimeOfDay();
}

TickSpan Ticks::SinceUnixEpoch() const
{
    return *this - Ticks{UnixEpochDay * PerDay};
}

int64_t Ticks::ToFileTime() const
{
    return Difference(Count, FileTimeEpochDay * PerDay);
}

Ticks operator+(Ticks moment, TickSpan span)
{
    return {Sum(moment.Count, span.count())};
}

Ticks operator-(Ticks moment, TickSpan span)
{
    return {Difference(moment.Count, span.count())};
}

TickSpan operator-(Ticks later, Ticks earlier)
{
    return TickSpan(Difference(later.Count, earlier.Count));
}

int DaysInMonth(int year, int month)
{
    // `last` resolves leap years: 2024 and 2 give 29.
    const auto last = chrono::year(std::clamp(year, 1, LastYear)) / std::clamp(month, 1, 12) / chrono::last;
    return static_cast<int>(static_cast<unsigned>(last.day()));
}

} // namespace Engine
