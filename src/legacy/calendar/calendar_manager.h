// The month calendar of the older daily panel. It keeps no records: the panel tells it what to mark.

#pragma once

#include "engine/assets/template.h"
#include "engine/data/ticks.h"
#include "legacy/calendar/calendar_cell.h"

#include <vector>

namespace Brevanto::Sudoku::Legacy {

/// Its object has the layout, of seven columns, that places the cells.
class CalendarManager final : public Component {
public:
    using CalendarSelectedDayEvent = Signal<Ticks>;

    static constexpr Ticks NoGameDay{-1};

    CalendarSelectedDayEvent OnDaySelectedEvent;

    void Describe(Fields& fields) override;

    void Initialize(std::function<void(Ticks)> callback);
    /// Days are local midnights.
    void Redraw(std::vector<Ticks> daysList, Ticks currentGameDay);
    void Redraw();
    void NextMonth() { StepMonth(1); }
    void PreviousMonth() { StepMonth(-1); }
    void OnDaySelected(int day);
    void OnContinueDaily();

private:
    void CreateCells();
    void StepMonth(int months);
    CalendarDay DayOf(Ticks date, Ticks today) const;

    Ref<Label> CurrentDateText_;
    Ref<Button> PrevButton_;
    Ref<Button> NextButton_;
    Template HeaderCellTemplate_;
    Template CellTemplate_;
    CalendarColors Colors_;
    bool ShowDaysOfWeek_ = false;

    std::vector<Ref<CalendarCell>> CalendarCells_;
    /// Any moment of the month that is shown.
    Ticks CurrentMonth_;
    std::vector<Ticks> CurrentPlayedDays_;
    Ticks CurrentGameDay_ = NoGameDay;
};

} // namespace Brevanto::Sudoku::Legacy
