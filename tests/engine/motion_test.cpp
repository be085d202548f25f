// Easing, tweens, clips and animators.

#include "engine/assets/template.h"
#include "engine/motion/animator.h"
#include "engine/motion/clip_player.h"
#include "engine/motion/tweens.h"
#include "engine/render/canvas.h"
#include "engine/ui/layout.h"
#include "support/scene_test.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;

// Drives tweens, sequences, clips and animators with frames of a chosen length and reads the poses
// that they leave behind. Steps last a quarter of a second by default, which puts the expected
// values on exact fractions. Trace records x after each step, and ExpectStill proves that a
// finished motion no longer touches the stage. Thing is created after the base class, so the scene
// already exists by then.
class Motion : public SceneTest {
protected:
    void Step(float seconds = 0.25f) { Loop.RunFrame(seconds); }
    float X() const { return Thing.Place().Position().x; }
    Tween MoveTo(float x, float seconds) { return TweenPosition(Thing, {x, 0}, seconds).UseEase(Ease::Linear); }

    std::vector<float> Trace(int steps)
    {
        std::vector<float> positions;
        for (int step = 0; step < steps; ++step) {
            Step();
            positions.push_back(X());
        }
        return positions;
    }

    void ExpectStill()
    {
        // Any change to the stage would raise the revision, even one that leaves the pose looking
        // the same.
        const uint64_t revision = Stage::Current().Revision();
        RunFrames(3);
        EXPECT_EQ(Stage::Current().Revision(), revision);
    }

    SceneObject& Thing = SceneObject::Create("Thing");
};

TEST(Easing, RunsFromZeroToOneWithoutAJump)
{
    for (const Ease ease : EnumValues<Ease>()) {
        // Neighbouring samples are a thousandth apart and may differ by 0.02, which allows steep
        // curves but no jump. Ease::Step is left out because a jump is what it is.
        for (int step = 0; step < 1000 && ease != Ease::Step; ++step)
            ASSERT_NEAR(Eased(ease, step / 1000.0f), Eased(ease, (step + 1) / 1000.0f), 0.02f) << NameOf(ease) << step;
    }
    // 1 - (1 - 0.5)² = 0.75.
    EXPECT_FLOAT_EQ(Eased(Ease::OutQuad, 0.5f), 0.75f);
    EXPECT_GT(Eased(Ease::OutBack, 0.7f), 1);
}

TEST_F(Motion, ATweenWaitsLoopsAndCompletesOnce)
{
    int completions = 0;
    // The first step is used up by the delay. Repeat counts passes in all, so two of them are one
    // way out and one way back, 4, 8, 4, 0, and the last step finds the tween done.
    const Tween tween = MoveTo(8, 0.5f).DelayBy(0.25f).Repeat(2, LoopType::Yoyo).OnComplete([&] { ++completions; });
    EXPECT_THAT(Trace(6), ElementsAre(0, 4, 8, 4, 0, 0));
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(tween.IsDone());

    Thing.Place().SetPosition({1, 0});
    // Each pass adds 2 to where the one before ended: 1 becomes 3, 5 and then 7, where it stays.
    MoveTo(2, 0.25f).MakeRelative().Repeat(3, LoopType::Incremental);
    EXPECT_THAT(Trace(4), ElementsAre(3, 5, 7, 7));
}

TEST_F(Motion, ASequencePlaysItsPartsInTimeAndCanGoBack)
{
    std::vector<float> calledAt;
    const Sequence sequence(Thing);
    // Without this the sequence would be gone once it had finished, and could not be played
    // backwards or restarted.
    sequence.SetAutoDispose(false);
    // The scaling runs beside the move, which ends at 0.5; the wait lasts until 0.75, where the
    // call comes, and the way back ends at 1.25. That second move must take its start when its
    // turn comes: x was still 0 when it was made.
    sequence.Append(MoveTo(8, 0.5f)).Join(TweenScale(Thing, {2, 2}, 0.25f)).ThenWait(0.25f);
    sequence.ThenCall([&] { calledAt.push_back(X()); }).Append(MoveTo(0, 0.5f));

    EXPECT_THAT(Trace(5), ElementsAre(4, 8, 8, 4, 0));
    EXPECT_EQ(Thing.Place().Scale().x, 2);
    sequence.PlayBackwards();
    EXPECT_THAT(Trace(5), ElementsAre(4, 8, 8, 4, 0));
    EXPECT_EQ(Thing.Place().Scale().x, 1);
    EXPECT_FALSE(sequence.IsPlaying());

    sequence.Restart();
    sequence.Complete();
    EXPECT_THAT(calledAt, ElementsAre(8, 8));
}

TEST_F(Motion, ATweenEndsSilentlyWithItsTargetOrAKill)
{
    SceneObject& doomed = SceneObject::Create("Doomed");
    const Tween orphan = TweenScale(doomed, {2, 2}, 0.5f).OnComplete([] { FAIL(); });
    // The kill comes from inside the tween's own update, after x was set to 2, so that value stays
    // and neither completion may follow.
    MoveTo(8, 1).OnUpdate([&] { KillTweens(Thing); }).OnComplete([] { FAIL(); });
    doomed.DestroyNow();

    EXPECT_THAT(Trace(4), ElementsAre(2, 2, 2, 2));
    EXPECT_TRUE(orphan.IsDone());
}

TEST_F(Motion, PunchesAndShakesEndWhereTheyBeganAndTurnsGoTheShortWay)
{
    PunchScale(Thing, {0.5f, 0.5f}, 0.5f);
    ShakePosition(Thing, 10, 0.5f);
    TweenRotation(Thing, {0, 0, 350}, 0.5f);
    Step(0.05f);
    EXPECT_GT(Thing.Place().Scale().x, 1.4f);
    EXPECT_NE(Thing.Place().Position(), Vec2());
    RunSeconds(1);
    EXPECT_EQ(Thing.Place().Scale(), (Vec2{1, 1}));
    EXPECT_EQ(Thing.Place().Position(), Vec2());
    // From 0 to 350 the short way is 10 backwards, and the angle is left at -10 instead of being
    // wrapped.
    EXPECT_EQ(Thing.Place().Rotation().z, -10);
}

TEST_F(Motion, AClipPosesAtOnceRaisesItsEventsAndThenRests)
{
    ClipPlayer& player = Template::Parse(R"(<object><object name="Card"/><ClipPlayer><Clips>
        <Clip name="In"><Tracks><track Target="Card" Property="Alpha" Keys="0: 0; 0.5: 1"/></Tracks></Clip>
        <Clip name="Off"><Events><event Time="0.25" Name="SetActive" Argument="false"/></Events></Clip>
        </Clips></ClipPlayer></object>)")
                             .Instantiate<ClipPlayer>();

    EXPECT_FALSE(player.Play("Out"));
    ASSERT_TRUE(player.Play("In"));
    // The template gives the card no CanvasGroup, so the Alpha track must have provided one by the
    // time that the clip plays. The pose at time 0 is there before any frame has run.
    const CanvasGroup& group = *player.Object().Child(0).Get<CanvasGroup>();
    EXPECT_EQ(group.Alpha(), 0);
    Step();
    EXPECT_EQ(group.Alpha(), 0.5f);
    Step();
    EXPECT_FALSE(player.IsPlaying());
    ExpectStill();

    player.CrossFade("In", 0.5f);
    Step();
    // Halfway through the fade the old alpha of 1 and the clip's 0.5 at 0.25 seconds count
    // equally.
    EXPECT_EQ(group.Alpha(), 0.75f);

    player.Play("Off");
    Step();
    EXPECT_FALSE(player.Object().IsActiveSelf());
}

TEST_F(Motion, AnAnimatorFollowsItsParametersAndThenRests)
{
    Animator& animator = Template::Parse(R"(<object><Animator><Graph>
        <Bools Full="false"/><Floats Speed="2" Level="0.5"/>
        <States>
          <state Name="Idle"/>
          <state Name="Jump" Speed="Speed"><Clip><Tracks><track Keys="0: 0; 1: 8"/></Tracks></Clip></state>
          <state Name="Bar" Blend="Level"><Clip><Tracks><track Keys="0: 0; 1: 100"/></Tracks></Clip></state>
        </States>
        <Transitions>
          <transition To="Jump" When="Go !Full"/>
          <transition From="Jump" To="Bar" AtEnd="true" When="Full"/>
        </Transitions></Graph></Animator></object>)")
                             .Instantiate<Animator>();
    const auto x = [&] { return animator.Place().Position().x; };

    animator.SetTrigger("Go");
    // A trigger is only noted here; the transition is taken in the next frame.
    EXPECT_EQ(animator.StateName(), "Idle");
    Step();
    EXPECT_EQ(animator.StateName(), "Jump");
    // A clip of one second at the Speed parameter's 2.
    EXPECT_EQ(animator.StateLength(), 0.5f);
    animator.SetBool("Full", true);
    Step();
    // The frame that entered the state left its clip at the start, so 0.25 seconds at double speed
    // make half of 8.
    EXPECT_EQ(x(), 4);
    Step();
    // Jump has reached its end with Full set. In Bar the Level parameter, not time, picks the
    // place in the clip: 0.5 of 100.
    EXPECT_EQ(x(), 50);
    Step();
    ExpectStill();

    animator.SetFloat("Level", 0.25f);
    Step();
    EXPECT_EQ(x(), 25);

    animator.SetEnabled(false);
    animator.SetEnabled(true);
    // Enabling starts the graph over from its first state but keeps the parameters.
    EXPECT_EQ(animator.StateName(), "Idle");
    EXPECT_TRUE(animator.GetBool("Full"));
}

TEST_F(Motion, AClipThatFollowsTheReadingMovesTheOtherWayAlongXWhileRowsRunRightToLeft)
{
    // As a switch's knob: on at State 0, at the end of the reading order.
    Animator& animator = Template::Parse(R"(<object><object name="Knob"/><Animator><Graph><Floats State="0"/>
        <States><state Name="Switch" Blend="State"><Clip FollowsReading="true"><Tracks>
          <track Target="Knob" Property="Position" Keys="0: 12 3; 1: -12 3"/>
          <track Target="Knob" Property="Shift" Keys="0: 4 1; 1: 0 0"/>
          <track Target="Knob" Property="Scale" Keys="0: 2 2; 1: 1 1"/>
        </Tracks></Clip></state></States></Graph></Animator></object>)")
                             .Instantiate<Animator>();
    const Placement& knob = animator.Object().Child(0).Place();
    Step();
    EXPECT_EQ(knob.Position(), (Vec2{12, 3}));
    EXPECT_EQ(knob.Shift(), (Vec2{4, 1}));

    SetRowsRunRightToLeft(true);
    animator.SetFloat("State", 0.25f);
    Step();
    // A quarter of the way from 12 to -12 is 6, and mirroring makes it -6. Shift goes from 3 to -3
    // likewise, while y and the scale keep their signs.
    EXPECT_EQ(knob.Position(), (Vec2{-6, 3}));
    EXPECT_EQ(knob.Shift(), (Vec2{-3, 0.75f}));
    EXPECT_EQ(knob.Scale(), (Vec2{1.75f, 1.75f}));
    SetRowsRunRightToLeft(false);
    animator.SetFloat("State", 1);
    Step();
    EXPECT_EQ(knob.Position(), (Vec2{-12, 3}));
}

} // namespace
