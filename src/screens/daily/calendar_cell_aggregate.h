// A day in the calendar, with one face for when it is the current day and one for when it is not.

#pragma once

#include "screens/daily/calendar_cell_v2.h"

#include <optional>

namespace Brevanto::Sudoku::UI {

class CalendarCellAggregate final : public CalendarButton {
public:
    /// Clip 0 brings the face in and clip 1 takes it out.
    Ref<Quorrel::AnimationHelper> AvailableAnimation;
    Ref<Quorrel::AnimationHelper> CurrentAnimation;
    Ref<CalendarCellV2> AvailableState;
    Ref<CalendarCellV2> CurrentState;

    void Describe(Fields& fields) override;

    void Initialize(const std::function<void()>& callback, int day, float fillProgress);
    int Day() const { return Day_; }

    /// Does nothing when it has that state already.
    void SetState(bool current, bool instant);

private:
    Routine SetStateRoutine(bool current, bool instant);

    int Day_ = 0;
    /// None before the first state.
    std::optional<bool> CurrentState_;
    RoutineHandle Handle_;
};

} // namespace Brevanto::Sudoku::UI
