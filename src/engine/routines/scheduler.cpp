/*
 * Keeps the started routines and gives them their turns. Start lists a routine and runs it to its
 * first wait; Run polls the list for one segment, looks again at those that wait for others, and
 * then removes the ended ones. The kill methods share KillIf and leave ended tasks listed until
 * the next Run. Delayed and periodic calls are small coroutines started the same way.
 */
#include "engine/routines/scheduler.h"

#include "engine/routines/routine_task.h"
#include "engine/scene/frame_time.h"

inline namespace Engine {

namespace {

Routine CallAfter(float seconds, Segment segment, std::function<void()> callback)
{
    // With no delay the callback can still run at the end of the current frame, while Seconds
    // would put it off to a later one.
    if (seconds <= 0 && segment == Segment::EndOfFrame)
        co_await EndOfFrame{};
    else
        co_await Seconds{seconds};
    if (callback)
        callback();
}

Routine CallEvery(float seconds, std::function<void()> callback)
{
    for (;;) {
        // The first call comes after one full wait. Each wait counts from the frame of the last
        // call, so lateness is not made up: with a period of 0.1, a call at 0.12 puts the next at
        // 0.22.
        co_await Seconds{seconds};
        callback();
    }
}

} // namespace

RoutineHandle RunRoutine(Routine routine, RoutineOptions options)
{
    return Scheduler::Current().Start(std::move(routine), std::move(options));
}

void RunSingleRoutine(RoutineHandle& handle, Routine routine, RoutineOptions options)
{
    // While the old routine runs, the new one is destroyed without having taken a step.
    if (!handle.IsRunning())
        handle = RunRoutine(std::move(routine), std::move(options));
}

void KillRoutines(std::string_view group)
{
    Scheduler::Current().KillGroup(group);
}

RoutineHandle CallDelayed(const Referable& owner, float seconds, std::function<void()> callback, Segment segment)
{
    return RunRoutine(CallAfter(seconds, segment, std::move(callback)), {.Owner = owner, .In = segment});
}

RoutineHandle CallDelayed(float seconds, std::function<void()> callback)
{
    return RunRoutine(CallAfter(seconds, Segment::Frame, std::move(callback)));
}

RoutineHandle CallPeriodically(const Referable& owner, float seconds, std::function<void()> callback)
{
    return RunRoutine(CallEvery(seconds, std::move(callback)), {.Owner = owner});
}

RoutineHandle Scheduler::Start(Routine routine, RoutineOptions options, const Referable* host)
{
    const auto task = std::make_shared<RoutineTask>(std::move(routine), std::move(options), host);
    // Listed before its first step, so a kill during that step finds it.
    Tasks_.push_back(task);
    task->Step();
    return RoutineHandle(task);
}

void Scheduler::KillIf(const std::function<bool(const RoutineTask&)>& matches)
{
    // A copy, because destroying a routine's locals may start another.
    for (const std::shared_ptr<RoutineTask>& task : std::vector(Tasks_)) {
        if (matches(*task))
            task->Kill();
    }
}

void Scheduler::KillGroup(std::string_view group)
{
    // Without the test for empty, an empty name would kill every routine that has no group.
    KillIf([group](const RoutineTask& task) { return !group.empty() && task.Options.Group == group; });
}
void Scheduler::KillHosted(const Referable& host)
{
    KillIf([&host](const RoutineTask& task) { return task.Host == &host; });
}
void Scheduler::KillAll()
{
    KillIf([](const RoutineTask&) { return true; });
}
void Scheduler::DropOrphans()
{
    KillIf(&RoutineTask::IsOrphaned);
}

double Scheduler::SecondsUntilDue(double limit) const
{
    const FrameTime& time = FrameTime::Current();
    for (const std::shared_ptr<RoutineTask>& task : Tasks_) {
        const auto* wait = std::get_if<RoutineTask::ClockWait>(&task->Wait);
        // Scaled waits come no closer while scaled time stands still, so they do not shorten the
        // limit.
        if (!wait || task->Ended || (!wait->Real && time.Delta <= 0))
            continue;
        // Scaled time is turned into real seconds: 1 second left at a scale of 0.5 takes 2.
        const double left = wait->Real ? wait->Time - time.RealNow : (wait->Time - time.Now) / time.Scale;
        if (left > 0)
            limit = std::min(limit, left);
    }
    return limit;
}

void Scheduler::Run(Segment segment)
{
    // Routines started during the pass have had their step.
    const size_t count = Tasks_.size();
    // Goes by index because a poll may start routines, and the growing list can move its storage.
    for (size_t index = 0; index < count; ++index)
        Tasks_[index]->Poll(segment);

    // A routine that waits for another is older than it, so a second look, newest first, releases a whole chain of
    // them in the frame in which the last link ended.
    for (size_t index = count; index-- > 0;) {
        if (std::holds_alternative<RoutineHandle>(Tasks_[index]->Wait))
            Tasks_[index]->Poll(segment);
    }
    // Removed only after both passes, since removing earlier would shift the indexes.
    std::erase_if(Tasks_, [](const std::shared_ptr<RoutineTask>& task) { return task->Ended; });
}

} // namespace Engine
