// Moments and calendar arithmetic, in the form that save files keep them.

#pragma once

#include "engine/data/fields.h"

#include <chrono>
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

inline namespace Engine {

using TickSpan = std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>;

/// A count of 100-nanosecond ticks since 0001-01-01 00:00 of the proleptic Gregorian calendar, with no time zone.
/// Calendar questions about a count outside the years 1 to 9999 are answered for the nearest moment inside them.
struct Ticks {
    static constexpr int64_t PerSecond = 10'000'000;
    static constexpr int64_t PerDay = 86'400 * PerSecond;

    int64_t Count = 0;

    /// Months and days count from 1.
    static Ticks FromDate(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    static Ticks FromUnixTime(TickSpan sinceEpoch);

    /// Reads "2025-03-07" or "2025-03-07T10:15:30".
    static std::optional<Ticks> Parse(std::string_view text);
    std::string ToIso() const;

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;

    /// Sunday is 0.
    int DayOfWeek() const;
    int64_t DayNumber() const { return Count / PerDay; }
    int DaysInMonth() const;

    /// The day's midnight.
    Ticks Date() const;
    Ticks MonthStart() const;
    TickSpan TimeOfDay() const;

    Ticks AddDays(int64_t days) const;
    /// Keeps the day of the month, or takes the last one of a shorter month.
    Ticks AddMonths(int months) const;

    TickSpan SinceUnixEpoch() const;
    /// Ticks since 1601-01-01 00:00.
    int64_t ToFileTime() const;

    auto operator<=>(const Ticks&) const = default;
};

/// These saturate, so that a damaged stamp cannot overflow.
Ticks operator+(Ticks moment, TickSpan span);
Ticks operator-(Ticks moment, TickSpan span);
TickSpan operator-(Ticks later, Ticks earlier);

int DaysInMonth(int year, int month);

inline void Visit(Fields& fields, Ticks& ticks)
{
    fields.Scalar(ticks.Count);
}

} // namespace Engine
