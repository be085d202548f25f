/*
 * Runs one started routine as a stack of coroutines, the innermost last. Poll tests the segment
 * and the wait, Step resumes the top until it stops at a wait, and Kill destroys the stack. An
 * exception passes through Failure to the caller below, or to RunGuarded when no caller takes it.
 */
#include "engine/routines/routine_task.h"

#include "engine/core/log.h"
#include "engine/scene/frame_time.h"

inline namespace Engine {

namespace {

/// Frame lengths are floats: without this, twelve sixtieths of a second could fall a hair short of 0.2.
constexpr double TimeSlack = 1e-5;

} // namespace

RoutineTask::RoutineTask(Routine routine, RoutineOptions options, const Referable* host)
    : Options(std::move(options)), Host(host)
{
    Push(std::move(routine));
}

void RoutineTask::Push(Routine routine)
{
    // The body has not begun yet, as a routine starts suspended, so its waits can rely on Task.
    routine.Frame_.promise().Task = this;
    Stack.push_back(std::move(routine));
}

bool RoutineTask::HasLostSelf(const Routine& routine)
{
    const Routine::promise_type& promise = routine.Frame_.promise();
    return promise.HasSelf && !promise.Self;
}

bool RoutineTask::IsOrphaned() const
{
    return (Options.Owner && !*Options.Owner) || (!Stack.empty() && HasLostSelf(Stack.front()));
}

// A routine whose object is gone ends, and so do those that run in its place; its caller carries on.
bool RoutineTask::DropLostRoutines()
{
    // Cuts at the outermost loss: with A, B and C stacked and the object of B gone, B and C go and
    // A stays.
    const auto kept = static_cast<size_t>(std::ranges::find_if(Stack, HasLostSelf) - Stack.begin());
    const bool dropped = kept < Stack.size();
    while (Stack.size() > kept)
        Stack.pop_back();
    return dropped;
}

bool RoutineTask::IsWaitOver() const
{
    if (const auto* wait = std::get_if<ClockWait>(&Wait)) {
        const FrameTime& time = FrameTime::Current();
        // The frame test holds back a wait of zero, whose time is already reached when it is made.
        return time.FrameCount > wait->Frame && (wait->Real ? time.RealNow : time.Now) + TimeSlack >= wait->Time;
    }
    if (const auto* wait = std::get_if<Until>(&Wait))
        return wait->Condition();
    if (const auto* other = std::get_if<RoutineHandle>(&Wait))
        return !other->IsRunning();
    return true;
}

void RoutineTask::Poll(Segment segment)
{
    if (Ended || segment != (std::holds_alternative<EndOfFrame>(Wait) ? Segment::EndOfFrame : Options.In))
        return;
    if (IsOrphaned())
        return Kill();

    bool over = DropLostRoutines();
    // After a drop the stored wait belonged to a routine that is gone, so it is not tested and the
    // caller goes on.
    if (!over && !RunGuarded([this, &over] { over = IsWaitOver(); }))
        return Kill();
    if (over)
        Step();
}

void RoutineTask::Step()
{
    Stepping = true;
    while (!Ended && !IsOrphaned()) {
        DropLostRoutines();
        const size_t depth = Stack.size();
        const Routine::Frame frame = Stack.back().Frame_;
        frame.resume();
        if (frame.done()) {
            // Read before the pop, which destroys the promise.
            Failure = frame.promise().Failure;
            Stack.pop_back();
            // The same depth means it stopped at a wait. A deeper stack means it awaited another
            // routine, which the next turn resumes in the same frame.
            Ended |= Stack.empty();
        } else if (Stack.size() == depth) {
            break;
        }
    }
    Stepping = false;

    if (const std::exception_ptr failure = std::exchange(Failure, nullptr))
        RunGuarded([&] { std::rethrow_exception(failure); });
    if (Ended || IsOrphaned())
        Kill();
}

void RoutineTask::Kill()
{
    Ended = true;
    // A running coroutine cannot be destroyed; its step finishes the job.
    if (Stepping)
        return;
    // Emptied from a local, so code run by the destructors finds Stack already empty. The
    // innermost goes first, as it may refer to locals of its caller.
    std::vector<Routine> stack = std::move(Stack);
    while (!stack.empty())
        stack.pop_back();
}

} // namespace Engine
