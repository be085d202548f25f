// A month as a calendar shows it: six weeks of seven slots, Sunday first.

#pragma once

#include "engine/data/ticks.h"

#include <optional>

namespace Brevanto::Sudoku {

class MonthGrid {
public:
    static constexpr int DaysInWeek = 7;
    static constexpr int Slots = 6 * DaysInWeek;

    /// The month that holds `moment`.
    explicit MonthGrid(Ticks moment) : First_(moment.MonthStart()) {}

    Ticks First() const { return First_; }
    int Days() const { return First_.DaysInMonth(); }
    /// The midnight of a day, counted from 1.
    Ticks DateOf(int day) const { return First_.AddDays(day - 1); }
    bool Contains(Ticks moment) const { return moment.MonthStart() == First_; }

    /// Slots count from 0, row by row. None for those before the first day and after the last.
    std::optional<Ticks> DateAt(int slot) const
    {
        const int day = slot - First_.DayOfWeek() + 1;
        return day >= 1 && day <= Days() ? std::optional(DateOf(day)) : std::nullopt;
    }

private:
    Ticks First_;
};

} // namespace Brevanto::Sudoku
