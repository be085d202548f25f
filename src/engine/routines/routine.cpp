/*
 * Turns each co_await into something the scheduler can test: the wait is stored in the task, and
 * the returned Pause suspends the coroutine unless it is ready. An awaited Routine goes on the
 * task's stack instead. Handles hold the task weakly, so one whose task is gone counts as ended.
 */
#include "engine/routines/routine.h"

#include "engine/routines/routine_task.h"
#include "engine/scene/frame_time.h"

inline namespace Engine {

bool RoutineHandle::IsRunning() const
{
    const std::shared_ptr<RoutineTask> task = Task_.lock();
    return task && !task->Ended && !task->IsOrphaned();
}

void RoutineHandle::Kill() const
{
    if (const std::shared_ptr<RoutineTask> task = Task_.lock())
        task->Kill();
}

Routine::~Routine()
{
    if (Frame_)
        Frame_.destroy();
}

void Routine::Nested::await_resume() const
{
    // Taking the failure out of the task leaves it to the caller alone; otherwise Step would
    // report it as well.
    if (const std::exception_ptr failure = std::exchange(Caller.Task->Failure, nullptr))
        std::rethrow_exception(failure);
}

Routine::Pause Routine::promise_type::await_transform(NextFrame)
{
    // Zero seconds still lasts until a later frame, because a clock wait also compares frame
    // counts.
    return await_transform(Seconds{0});
}

Routine::Pause Routine::promise_type::await_transform(EndOfFrame wait)
{
    Task->Wait = wait;
    return {};
}

Routine::Pause Routine::promise_type::await_transform(Seconds wait)
{
    const FrameTime& time = FrameTime::Current();
    Task->Wait = RoutineTask::ClockWait{time.FrameCount, time.Now + wait.Length, false};
    return {};
}

Routine::Pause Routine::promise_type::await_transform(RealSeconds wait)
{
    const FrameTime& time = FrameTime::Current();
    Task->Wait = RoutineTask::ClockWait{time.FrameCount, time.RealNow + wait.Length, true};
    return {};
}

Routine::Pause Routine::promise_type::await_transform(const Until& wait)
{
    Task->Wait = wait;
    // A killed routine is never ready, so it suspends here and Step can destroy it.
    return {.Ready = !Task->Ended && wait.Condition()};
}

Routine::Pause Routine::promise_type::await_transform(const RoutineHandle& other)
{
    Task->Wait = other;
    return {.Ready = !Task->Ended && !other.IsRunning()};
}

Routine::Nested Routine::promise_type::await_transform(Routine&& inner)
{
    Task->Push(std::move(inner));
    return {*this};
}

} // namespace Engine
