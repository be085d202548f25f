/*
 * Connects a button to its callback and press clip, and writes the day and progress on a face,
 * skipping the parts that are missing.
 */
#include "screens/daily/calendar_cell_v2.h"

#include "foundation/essentials/button_ext.h"

namespace Brevanto::Sudoku::UI {

REGISTER_COMPONENT(CalendarCellV2);

void CalendarButton::Listen(const std::function<void()>& callback)
{
    if (!Button)
        return;
    if (callback)
        Quorrel::ButtonExt::AddOnClickListener(Button, callback);
    // This does not depend on the callback, so a day that cannot be chosen still answers a press
    // with its clip.
    if (ButtonPressAnimation)
        Button->onPointerDown.Connect(*this, [this] { ButtonPressAnimation->PlayClip(0); });
}

void CalendarCellV2::Describe(Fields& fields)
{
    CalendarButton::Describe(fields);
    fields("Day", Day)("ProgressionFill", ProgressionFill);
}

void CalendarCellV2::Initialize(const std::function<void()>& callback, int day, float fillProgress)
{
    Listen(callback);
    if (day > 0 && Day)
        Day->SetText(std::to_string(day));
    if (fillProgress > 0 && ProgressionFill)
        ProgressionFill->SetFillAmount(fillProgress);
}

} // namespace Brevanto::Sudoku::UI
