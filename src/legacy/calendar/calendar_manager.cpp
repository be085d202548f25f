/*
 * Draws one month as a grid of reusable cells and turns taps on them into dates. `Initialize`
 * comes first, as it picks the current month and connects the buttons. The panel then passes the
 * played days and the current game to `Redraw`, which stores them, so stepping to another month
 * can draw again without asking for them.
 */
#include "legacy/calendar/calendar_manager.h"

#include "legacy/common/dispatch.h"
#include "model/progress/month_grid.h"
#include "platform/clock.h"
#include "platform/locale.h"

namespace Brevanto::Sudoku::Legacy {

REGISTER_COMPONENT(CalendarManager);

void CalendarManager::Describe(Fields& fields)
{
    fields("_CurrentDateText", CurrentDateText_)("_PrevButton", PrevButton_)("_NextButton", NextButton_);
    fields("HeaderCellTemplate", HeaderCellTemplate_)("CellTemplate", CellTemplate_);
    // The colours are described on the same `Fields`, so their names stand beside the component's
    // own and not in a nested group.
    Colors_.Describe(fields("_ShowDaysOfWeek", ShowDaysOfWeek_));
}

void CalendarManager::Initialize(std::function<void(Ticks)> callback)
{
    CurrentMonth_ = Platform::Clock::Current().Now();
    OnDaySelectedEvent.DisconnectAll();
    OnDaySelectedEvent.Connect(*this, std::move(callback));
    NextButton_->OnClick.Connect(*this, &CalendarManager::NextMonth);
    PrevButton_->OnClick.Connect(*this, &CalendarManager::PreviousMonth);
}

void CalendarManager::Redraw(std::vector<Ticks> daysList, Ticks currentGameDay)
{
    CurrentPlayedDays_ = std::move(daysList);
    CurrentGameDay_ = currentGameDay;
    Redraw();
}

void CalendarManager::Redraw()
{
    // Cells are made at the first drawing and refilled after that.
    if (CalendarCells_.empty())
        CreateCells();
    if (CurrentDateText_)
        CurrentDateText_->SetText(Platform::CurrentCulture().FormatDate(CurrentMonth_, "MMMM yyyy"));

    const MonthGrid month(CurrentMonth_);
    const Ticks today = Platform::Clock::Current().Today();
    for (int slot = 0; slot < MonthGrid::Slots; ++slot) {
        // Slots before the first and after the last of the month have no date and turn blank.
        if (const std::optional<Ticks> date = month.DateAt(slot)) {
            CalendarCells_[slot]->SetDay(
                DayOf(*date, today), [this](int day) { OnDaySelected(day); }, [this] { OnContinueDaily(); });
        } else {
            CalendarCells_[slot]->SetNoDay();
        }
    }
}

void CalendarManager::CreateCells()
{
    // Captions are created ahead of the days, so the seven columns place them as the top row.
    if (ShowDaysOfWeek_) {
        for (int dayOfWeek = 0; dayOfWeek < MonthGrid::DaysInWeek; ++dayOfWeek)
            HeaderCellTemplate_.Instantiate<CalendarHeaderCell>(&Object()).SetHeader(dayOfWeek);
    }
    for (int slot = 0; slot < MonthGrid::Slots; ++slot)
        CalendarCells_.emplace_back(CellTemplate_.Instantiate<CalendarCell>(&Object()))->Initialize(Colors_);
}

CalendarDay CalendarManager::DayOf(Ticks date, Ticks today) const
{
    // A future day is locked and carries no other mark. The comparisons below are exact, so they
    // need midnights: a played day stored as 14:30 would match nothing.
    if (date > today)
        return {.Day = date.Day(), .IsLocked = true};
    return {.Day = date.Day(),
            .IsToday = date == today,
            .IsActiveGame = date == CurrentGameDay_,
            .IsPlayed = std::ranges::count(CurrentPlayedDays_, date) > 0};
}

void CalendarManager::StepMonth(int months)
{
    // Steps have no bound; a future month simply shows each of its days locked.
    CurrentMonth_ = CurrentMonth_.AddMonths(months);
    Redraw();
}

void CalendarManager::OnDaySelected(int day)
{
    // The cell knows only its number, so 15 becomes a date through the month on show.
    OnDaySelectedEvent.Raise(MonthGrid(CurrentMonth_).DateOf(day));
}

void CalendarManager::OnContinueDaily()
{
    Dispatch(ContinueDailyEvent(CurrentGameDay_));
}

} // namespace Brevanto::Sudoku::Legacy
