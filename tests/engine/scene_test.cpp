// The life cycle of scene objects, and of the routines that they run.

#include "support/scene_test.h"

#include "engine/routines/scheduler.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using Trace = std::vector<std::string>;

// Checks the order of a component's life cycle calls and the way routines wait, nest and end.
// Witness writes a word into a shared trace at each call, and Take empties that trace, so each
// expectation covers only what happened since the last one. Routines write into the same trace,
// which shows the order in which they ran. Things happen as frames are run, except what a call
// does at once.
class Witness final : public Component {
public:
    explicit Witness(Trace& trace) : Trace_(trace) {}

    std::function<void()> EveryFrame;

    // The count rises on being resumed and not on starting, so it equals the frames lived through.
    // The reference must stay valid for as long as the routine runs.
    Routine Count(int& frames)
    {
        for (;; ++frames)
            co_await NextFrame{};
    }

private:
    void OnCreated() override { Trace_.emplace_back("created"); }
    void OnEnabled() override { Trace_.emplace_back("enabled"); }
    void OnStart() override { Trace_.emplace_back("start"); }
    void OnDisabled() override { Trace_.emplace_back("disabled"); }
    void OnDestroyed() override { Trace_.emplace_back("destroyed"); }
    void OnFocusChanged(bool) override { Trace_.emplace_back("focus"); }
    void OnPauseChanged(bool) override { Trace_.emplace_back("pause"); }
    void OnLowMemory() override { Trace_.emplace_back("low memory"); }

    void OnFrame() override
    {
        Trace_.emplace_back("frame");
        if (EveryFrame)
            EveryFrame();
    }

    Trace& Trace_;
};

/// The trace outlives the scene, whose teardown still writes to it.
struct Traced {
    Trace Seen;
};

// Traced has to stay the first base: bases are destroyed in reverse order, so Seen goes after the
// scene.
class Scene : public Traced, public SceneTest {
protected:
    Witness& Watch(SceneObject& object)
    {
        return static_cast<Witness&>(object.Attach(std::make_unique<Witness>(Seen)));
    }
    Trace Take() { return std::exchange(Seen, {}); }
};

TEST_F(Scene, LifeCycleWaitsForTheObjectToBeActive)
{
    SceneObject& parent = SceneObject::Create("Parent", nullptr, false);
    const Ref<Witness> witness = Watch(SceneObject::Create("Child", &parent));
    RunFrames(1);
    EXPECT_THAT(Take(), IsEmpty());

    parent.SetActive(true);
    // These two come at once, while the start waits for the next frame.
    EXPECT_THAT(Take(), ElementsAre("created", "enabled"));
    RunFrames(2);
    Loop.SetInBackground(true);
    Loop.NotifyLowMemory();
    EXPECT_THAT(Take(), ElementsAre("start", "frame", "frame", "focus", "pause", "low memory"));

    parent.Destroy();
    EXPECT_TRUE(witness);
    RunFrames(2);
    // Destroy puts the end off: the component still gets one whole frame. The reference notices
    // the end by itself.
    EXPECT_THAT(Take(), ElementsAre("frame", "disabled", "destroyed"));
    EXPECT_FALSE(witness);
    EXPECT_THROW(witness->Object(), std::logic_error);
}

TEST_F(Scene, AStepMayThrowOrDestroyItsOwnObject)
{
    Witness& first = Watch(SceneObject::Create("First"));
    // The name is read after the object has destroyed itself, so its memory must last until the
    // step is over.
    first.EveryFrame = [&] {
        first.Object().DestroyNow();
        throw std::runtime_error(first.Object().Name);
    };
    Watch(SceneObject::Create("Second"));
    Take();

    RunFrames(2);

    // Both starts come before any frame call, and the exception from the first object does not
    // cost the second its turn.
    EXPECT_THAT(Take(), ElementsAre("start", "start", "frame", "disabled", "destroyed", "frame", "frame"));
    EXPECT_THAT(TakeFaults(), ElementsAre(testing::HasSubstr("First")));
}

TEST_F(Scene, PlacementFollowsAnchorsAndTransforms)
{
    SceneObject& parent = SceneObject::Create("Parent");
    SceneObject& child = SceneObject::Create("Child", &parent);
    child.Place().SetAnchors({0, 0}, {1, 0.5f});
    child.Place().SetInsets({.Left = 10, .Top = 0, .Right = 30, .Bottom = 20});
    parent.Place().SetSize({200, 100});
    // The anchors span the parent's lower half, from -100 to 100 and from -50 to 0; the insets cut
    // that to -90 to 70 and -30 to 0.
    EXPECT_EQ(child.Place().ScreenRect(), (Rect{-90, -30, 160, 30}));

    parent.Place().SetRotation({0, 0, 90});
    parent.Place().SetScale({2, 2});
    // The child's middle is at (-10, -15); doubled and turned by 90 degrees it comes to (30, -20).
    EXPECT_EQ(child.Place().WorldPosition(), (Vec2{30, -20}));
    child.Place().SetWorldPosition({0, 8});
    EXPECT_EQ(child.Place().LocalPosition(), (Vec2{4, 0}));
}

Routine Steps(Trace& trace, const bool& go)
{
    trace.emplace_back("begun");
    co_await EndOfFrame{};
    trace.emplace_back("end of frame");
    co_await Seconds{0.2f};
    trace.emplace_back("waited");
    co_await Until([&go] { return go; });
    throw std::runtime_error("inner");
}

Routine Outer(Trace& trace, const bool& go)
{
    try {
        // An exception in the inner routine comes out of this wait.
        co_await Steps(trace, go);
    } catch (const std::runtime_error& error) {
        trace.emplace_back(error.what());
    }
}

TEST_F(Scene, RoutinesWaitAndNest)
{
    bool go = false;
    const RoutineHandle handle = RunRoutine(Outer(Seen, go));
    // A routine runs up to its first wait as soon as it is handed over.
    EXPECT_THAT(Take(), ElementsAre("begun"));
    RunFrames(12);
    EXPECT_THAT(Take(), ElementsAre("end of frame"));
    // The wait began only at the end of the first frame, so its 0.2 seconds are up one frame later
    // than a count from the start would give.
    RunFrames(1);
    EXPECT_THAT(Take(), ElementsAre("waited"));
    go = true;
    RunFrames(1);
    EXPECT_THAT(Take(), ElementsAre("inner"));
    EXPECT_FALSE(handle.IsRunning());
}

Routine KillOwnGroup(Trace& trace)
{
    co_await NextFrame{};
    // The running routine belongs to the group too, but it ends only at its next wait, so one more
    // line is written.
    KillRoutines("group");
    trace.emplace_back("ran on");
    co_await NextFrame{};
    trace.emplace_back("survived");
}

Routine WaitFor(RoutineHandle other, Trace& trace)
{
    co_await other;
    trace.emplace_back("released");
}

TEST_F(Scene, KillingAGroupFromInsideReleasesWhoeverWaits)
{
    const RoutineHandle sleeper = RunRoutine(WaitFor(CallDelayed(100, nullptr), Seen), {.Group = "group"});
    RunRoutine(WaitFor(sleeper, Seen));
    RunRoutine(KillOwnGroup(Seen), {.Group = "group"});

    RunFrames(1);
    // The sleeper was killed and writes nothing. The single release comes from the routine outside
    // the group that was waiting for it.
    EXPECT_THAT(Take(), ElementsAre("ran on", "released"));
    RunFrames(2);
    EXPECT_THAT(Take(), IsEmpty());
}

TEST_F(Scene, RoutinesEndWithTheirObject)
{
    Witness& witness = Watch(SceneObject::Create("Host"));
    int hosted = 0;
    int scheduled = 0;
    witness.StartRoutine(witness.Count(hosted));
    RunRoutine(witness.Count(scheduled));
    CallDelayed(witness, 1, [] { ADD_FAILURE(); });

    RunFrames(1);
    witness.Object().SetActive(false);
    RunFrames(1);
    witness.Object().DestroyNow();
    RunSeconds(2);

    // The hosted routine stops when the object is turned off, and the scheduled one runs on until
    // it is destroyed.
    EXPECT_EQ(hosted, 1);
    EXPECT_EQ(scheduled, 2);
}

} // namespace
