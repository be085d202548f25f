/*
 * Holds two faces of one day and swaps them, at once or with clips. Initialize gives both the same
 * data, so a swap needs none. SetState then runs a routine that activates the coming face before
 * it hides the going one.
 */
#include "screens/daily/calendar_cell_aggregate.h"

#include "engine/render/canvas.h"
#include "engine/routines/scheduler.h"
#include "engine/scene/scene_object.h"

namespace Brevanto::Sudoku::UI {

REGISTER_COMPONENT(CalendarCellAggregate);

void CalendarCellAggregate::Describe(Fields& fields)
{
    CalendarButton::Describe(fields);
    fields("AvailableAnimation", AvailableAnimation)("CurrentAnimation", CurrentAnimation);
    fields("AvailableState", AvailableState)("CurrentState", CurrentState);
}

void CalendarCellAggregate::Initialize(const std::function<void()>& callback, int day, float fillProgress)
{
    Day_ = day;
    Listen(callback);
    AvailableState->Initialize(callback, day, fillProgress);
    CurrentState->Initialize(callback, day, fillProgress);
}

void CalendarCellAggregate::SetState(bool current, bool instant)
{
    // The new state is stored before the clips end, so a repeat during the swap is dropped too. An
    // empty optional equals neither true nor false, so the first call always passes.
    if (std::exchange(CurrentState_, current) == current)
        return;
    // A swap still under way would later hide the face that this one brings in.
    Handle_.Kill();
    Handle_ = RunRoutine(SetStateRoutine(current, instant));
}

Routine CalendarCellAggregate::SetStateRoutine(bool current, bool instant)
{
    SceneObject& coming = (current ? CurrentState : AvailableState)->Object();
    SceneObject& going = (current ? AvailableState : CurrentState)->Object();
    CanvasGroup& group = coming.GetOrAdd<CanvasGroup>();

    coming.SetActive(true);
    if (!instant) {
        group.Interactable = false;
        CurrentAnimation->PlayClip(current ? 0 : 1);
        AvailableAnimation->PlayClip(current ? 1 : 0);
        co_await Seconds{CurrentAnimation->GetCurrentClipLength()};
    }
    going.SetActive(false);
    group.Interactable = true;
}

} // namespace Brevanto::Sudoku::UI
