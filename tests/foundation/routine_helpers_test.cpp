// Delayed calls, routines with results, and work on other threads.

#include "engine/scene/frame_time.h"
#include "foundation/essentials/behaviour_ext.h"
#include "foundation/essentials/thread_helper.h"
#include "support/scene_test.h"

#include <gmock/gmock.h>

#include <thread>

namespace {

using BehaviourExt::DelayedInvoke;
using BehaviourExt::StartResultRoutine;
using Quorrel::Essentials::ThreadHelper;

// Checks delayed calls, routines that deliver a result, and callbacks handed over from other
// threads. Work is started on `Host` or queued, then frames or seconds are run, and `Trace` shows
// what has happened by then. `AnswerAfter` and `Refuse` are the routines that succeed and fail.
class RoutineHelpers : public SceneTest {
protected:
    Routine AnswerAfter(int frames, ResultSink<int> result)
    {
        for (int frame = 0; frame < frames; ++frame)
            co_await NextFrame{};
        co_await result.Yield(7);
        // `Yield` ends the routine, so this must never be reached; an empty `Trace` proves it.
        Trace += "ran on";
    }

    static Routine Refuse(ResultSink<int>)
    {
        throw std::runtime_error("no answer");
        // It is never reached, but it makes the function a coroutine. Without it the exception
        // would leave the call itself.
        co_return;
    }

    Component& Host = SceneObject::Create("Host").Add<Component>();
    std::string Trace;
};

TEST_F(RoutineHelpers, DelayedCallsRunOnRealTimeAndStopWithTheirComponent)
{
    // Game time stands still, so the delays can run out only on real time.
    FrameTime::Current().Scale = 0;
    DelayedInvoke(
        Host, [this] { Trace += "a"; }, 0);
    DelayedInvoke(
        Host, [this] { Trace += "b"; }, 0.5f);
    DelayedInvoke(
        Host, [this] { Trace += "c"; }, 1);
    DelayedInvoke(Host, nullptr, 0);
    EXPECT_EQ(Trace, "");
    RunSeconds(0.4f);
    EXPECT_EQ(Trace, "a");
    RunSeconds(0.2f);
    // At 0.6 seconds "a" and "b" have run; switching the object off loses "c", due at 1.
    Host.Object().SetActive(false);
    RunSeconds(1);
    EXPECT_EQ(Trace, "ab");
}

TEST_F(RoutineHelpers, ARoutineEndsWithItsValue)
{
    for (const int frames : {0, 2}) {
        const auto asking = StartResultRoutine<int>(Host, [&](auto result) { return AnswerAfter(frames, result); });
        // With no frames to wait the result is there at once; until then `Value` gives 0.
        EXPECT_EQ(asking.Value(), frames == 0 ? 7 : 0);
        RunFrames(frames);
        EXPECT_FALSE(asking.routine.IsRunning());
        EXPECT_EQ(asking.Value(), 7);
    }
    RunFrames(2);
    EXPECT_EQ(Trace, "");
}

TEST_F(RoutineHelpers, AnExceptionIsKeptForEveryReader)
{
    const auto asking = StartResultRoutine<int>(Host, Refuse);
    EXPECT_TRUE(Device.Log.Contains("no answer"));
    EXPECT_THROW(asking.Value(), std::runtime_error);
    // Reading the exception does not use it up.
    EXPECT_THROW(asking.Value(), std::runtime_error);
}

TEST_F(RoutineHelpers, CallbacksFromOtherThreadsRunInOrderAndOutlastAThrow)
{
    ThreadHelper::Instance();
    std::jthread([this] {
        ThreadHelper::RunOnMainThread([this] { Trace += "a"; });
        ThreadHelper::RunOnMainThread([] { throw std::runtime_error("broken"); });
        ThreadHelper::RunOnMainThread(nullptr);
        // The inner call is queued while the queue is being run, so it waits for the next frame.
        ThreadHelper::RunOnMainThread([this] { ThreadHelper::RunOnMainThread([this] { Trace += "b"; }); });
    }).join();

    RunFrames(1);
    EXPECT_EQ(Trace, "a");
    EXPECT_THAT(TakeFaults(), testing::ElementsAre("broken"));
    RunFrames(1);
    EXPECT_EQ(Trace, "ab");
}

} // namespace
