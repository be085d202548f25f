/*
 * Shows one slot of the month as a day, a blank or a weekday caption, and passes on a tap. Cells
 * are reused from month to month, so `SetDay` must undo whatever `SetNoDay` left behind. A tap
 * leads to one of two callbacks, depending on whether the day's game is already in progress.
 */
#include "legacy/calendar/calendar_cell.h"

#include "platform/locale.h"

namespace Brevanto::Sudoku::Legacy {

REGISTER_COMPONENT(CalendarCell);
REGISTER_COMPONENT(CalendarHeaderCell);

namespace {

constexpr float LockedTextAlpha = 0.39f;

} // namespace

void CalendarColors::Describe(Fields& fields)
{
    fields("_NormalBackColor", Normal.Back)("_NormalTextColor", Normal.Text);
    fields("_TodayBackColor", Today.Back)("_TodayTextColor", Today.Text);
    fields("_ActiveGameBackColor", ActiveGame.Back)("_ActiveGameTextColor", ActiveGame.Text);
}

void CalendarCell::Describe(Fields& fields)
{
    fields("_BackImg", BackImg_)("_StateImg", StateImg_)("_DayText", DayText_)("_Button", Button_);
}

void CalendarCell::OnStart()
{
    Button_->OnClick.DisconnectAll();
    Button_->OnClick.Connect(*this, &CalendarCell::OnClick);
}

void CalendarCell::SetDay(const CalendarDay& day, std::function<void(int)> callback,
                          std::function<void()> continueCallback)
{
    Day_ = day;
    Callback_ = std::move(callback);
    ContinueCallback_ = std::move(continueCallback);
    Clicked_ = false;

    // The game in progress wins over today, so today's own game shows in the active colours once
    // begun.
    const auto& [back, text] = day.IsActiveGame ? Colors_.ActiveGame : day.IsToday ? Colors_.Today : Colors_.Normal;
    BackImg_->SetColor(back);
    DayText_->SetColor(day.IsLocked ? text.WithAlpha(LockedTextAlpha) : text);
    DayText_->SetText(std::to_string(day.Day));
    Button_->SetEnabled(true);
    Button_->SetInteractable(!day.IsLocked);
    SetActive(StateImg_, day.IsPlayed);
}

void CalendarCell::SetNoDay()
{
    ShowInert({});
    // Only the alpha is cleared; the next `SetDay` sets a whole colour again.
    BackImg_->SetColor(BackImg_->GetColor().WithAlpha(0));
    SetActive(StateImg_, false);
}

void CalendarCell::SetHeader(int dayOfWeek)
{
    ShowInert(Platform::CurrentCulture().ShortestDayName(dayOfWeek));
}

void CalendarCell::ShowInert(std::string text)
{
    DayText_->SetText(std::move(text));
    // Guards `OnClick` too, which is public and can be called without the button.
    Day_.IsLocked = true;
    Button_->SetEnabled(false);
}

void CalendarCell::OnClick()
{
    if (Clicked_ || Day_.IsLocked)
        return;
    // Set before the callback, which may redraw the calendar: `SetDay` then clears the flag, and
    // setting it afterwards would leave the fresh cell deaf to taps.
    Clicked_ = true;
    // Copies, since a callback may redraw the calendar.
    if (Day_.IsActiveGame && ContinueCallback_)
        std::function<void()>{ContinueCallback_}();
    else if (!Day_.IsActiveGame && Callback_)
        std::function<void(int)>{Callback_}(Day_.Day);
}

void CalendarHeaderCell::SetHeader(int dayOfWeek)
{
    DayText_->SetText(Platform::CurrentCulture().ShortestDayName(dayOfWeek));
}

} // namespace Brevanto::Sudoku::Legacy
