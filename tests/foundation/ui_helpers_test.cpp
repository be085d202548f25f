// The click guard, the animation waits, the fill routines, tween presets and bundles.

#include "engine/routines/scheduler.h"
#include "foundation/essentials/asset_bundle_manager.h"
#include "foundation/essentials/button_ext.h"
#include "foundation/essentials/tween_animator.h"
#include "foundation/essentials/ui_routines.h"
#include "foundation/localization/font_data.h"
#include "support/log_capture.h"
#include "support/scene_test.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

using namespace Quorrel;
using testing::HasSubstr;

namespace {

using ClickGuard = SceneTest;
using UiRoutines = SceneTest;
using TweenPresets = SceneTest;
using Bundles = SceneTest;

// Drives interface helpers by simulated time and reads their values just before and just after the
// moment something should change. Components are added by hand or parsed from templates, then
// RunSeconds moves clicks, waits, fills and tweens along. The last test loads assets from bundles,
// first through a routine and then directly.
TEST_F(ClickGuard, OnePressShutsOutEveryButtonForAMomentEvenWhenItsCallbackFails)
{
    Button& broken = SceneObject::Create("Broken").Add<Button>();
    Button& counting = SceneObject::Create("Counting").Add<Button>();
    int clicks = 0;
    ButtonExt::AddOnClickListener(broken, [] { throw std::runtime_error("broken"); });
    ButtonExt::AddOnClickListener(counting, [&] { clicks += 100; });
    // The final true replaces the listener before it; if both ran, one click would add 101 instead
    // of 1.
    ButtonExt::AddOnClickListener(
        counting, [&] { ++clicks; }, true);

    broken.OnClick.Raise();
    EXPECT_EQ(TakeFaults().size(), 1u);
    // The guard is shared by all buttons and starts even though the callback threw. At 0.15
    // seconds the other button is still shut out; at 0.25 it works again, so the refused press did
    // not start the wait anew.
    RunSeconds(0.15f);
    counting.OnClick.Raise();
    EXPECT_EQ(clicks, 0);

    RunSeconds(0.1f);
    counting.OnClick.Raise();
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiRoutines, TheWaitLastsAsLongAsTheCurrentClipPlusTheDelay)
{
    const LogCapture log;
    auto& helper = Template::Parse(R"(<object name="Box"><AnimationHelper><AnimationClips>
        <clip Name="Short" Length="0.1"/><clip Name="Long" Length="1.5"/>
      </AnimationClips></AnimationHelper></object>)")
                       .Instantiate<AnimationHelper>();
    helper.PlayClip(0);
    // The second call makes Long the current clip, so the wait is 1.5 + 0.2 = 1.7 seconds: nothing
    // has been called at 1.65, and one call has come by 1.75.
    helper.PlayClip(1);
    int calls = 0;
    Brevanto::Utilities::WaitForAnimation(
        helper, [&] { ++calls; }, 0.2f);
    // Without a helper the callback is not called; otherwise the counts below would be higher.
    Brevanto::Utilities::WaitForAnimation(nullptr, [&] { ++calls; });

    RunSeconds(1.4f);
    EXPECT_TRUE(helper.IsCurrentClipPlaying());
    RunSeconds(0.25f);
    EXPECT_EQ(calls, 0);
    RunSeconds(0.1f);
    EXPECT_EQ(calls, 1);

    // There are two clips, so index 2 is out of range. It is logged with the object's name and
    // leaves a current length of 0.
    helper.PlayClip(2);
    EXPECT_TRUE(log.Contains("AnimationClip index 2 in Box not found"));
    EXPECT_EQ(helper.GetCurrentClipLength(), 0);
}

TEST_F(UiRoutines, TheCounterStopsAtItsLimitAndTheBarTakesOneSecond)
{
    Label& counter = SceneObject::Create("Counter").Add<Label>();
    Image& bar = SceneObject::Create("Bar").Add<Image>();
    bar.SetFillAmount(0);
    bool finished = false;
    // The count heads from 8 towards 12 but is held at the limit of 10, which is also the second
    // number shown.
    RunRoutine(Brevanto::Utilities::FillCounterFormatTwoNumbersRoutine(counter, "{0}/{1}", 8, 12, 10, 4));
    RunRoutine(Brevanto::Utilities::FillProgressBarRoutine(
        bar, 0, 4, 5, [&] { finished = true; }, 2));

    RunSeconds(0.5f);
    EXPECT_EQ(counter.Text(), "9/10");
    // The goal is 4 / 5 = 0.8, so half a second into a one-second fill the bar stands near 0.4;
    // the tolerance allows for the length of a frame.
    EXPECT_NEAR(bar.FillAmount(), 0.4f, 0.03f);
    RunSeconds(4);
    EXPECT_EQ(counter.Text(), "10/10");
    EXPECT_FLOAT_EQ(bar.FillAmount(), 0.8f);
    EXPECT_TRUE(finished);
}

TEST_F(TweenPresets, PresetsAreAppendedJoinedAndInsertedAndSurviveACopy)
{
    // Movement and scale run together in the first second, the second by _JoinNextTween. Rotation
    // follows in the next second, and the toggle is inserted at 0.25 whatever its place in the
    // list.
    const SceneObject& source = Template::Parse(R"(<object name="Box" x="10">
        <TweenAnimator>
          <_TweenList>
            <AnchorPosTweenData _TweenRT="@" _Movement="100 0" _IsRelative="true"/>
            <ScaleTweenData _TweenTransform="@" _ScaleTo="3" _JoinNextTween="true"/>
            <RotationTweenData _TweenTransform="@" _TargetRotation="0 0 90"/>
            <ToggleSceneObjectTweenData _SceneObject="@Mark" _TweenDuration="0" _AtPosition="0.25"/>
          </_TweenList>
          <_OnComplete><Action Target="@Mark" Name="SetActive" Argument="true"/></_OnComplete>
        </TweenAnimator>
        <object name="Mark"/>
      </object>)")
                                    .Instantiate();
    // The copy is played, not the source, so each "@" target must lead to the copy's own objects;
    // the source's scale is checked at the end.
    SceneObject& box = Instantiate(source, nullptr);

    RunSeconds(1);
    ASSERT_TRUE(box.Call("Play"));
    RunSeconds(0.5f);
    // Halfway through the first second x is 10 + 50 = 60 and the scale is between 1 and 3.
    // Rotation has not begun, and the mark is already switched off.
    EXPECT_NEAR(box.Place().Position().x, 60, 2);
    EXPECT_NEAR(box.Place().Scale().x, 2, 0.05f);
    EXPECT_EQ(box.Place().Rotation().z, 0);
    EXPECT_FALSE(box.Child(0).IsActiveSelf());

    RunSeconds(1.6f);
    EXPECT_NEAR(box.Place().Rotation().z, 90, 0.01f);
    // By 2.1 seconds the whole sequence is over, and the completion action has switched the mark
    // on again.
    EXPECT_TRUE(box.Child(0).IsActiveSelf());
    box.Call("Rewind");
    EXPECT_EQ(box.Place().Position().x, 10);
    EXPECT_EQ(source.Place().Scale().x, 1);
}

TEST_F(TweenPresets, MovesAndColoursArriveWhilePunchesAndShakesComeBack)
{
    using Reading = float (*)(const SceneObject&);
    const Reading x = [](const SceneObject& box) { return box.Place().Position().x; };
    const Reading turn = [](const SceneObject& box) { return box.Place().Rotation().z; };
    const Reading alpha = [](const SceneObject& box) { return box.Get<Image>()->GetColor().a; };
    // The last value is where the reading settles. Punches and shakes return to where they began,
    // while the movement ends at 70 and not at 80, as it is not relative.
    const std::tuple<std::string, Reading, float> cases[] = {
        {R"(ImageColorTweenData _Image="@" _Color="#00000000")", alpha, 0},
        {R"(MovementTweenData _TweenTransform="@" _Movement="70 0 0")", x, 70},
        {R"(PunchAnchorPosTweenData _TweenRT="@" _Direction="9 0 0" _Vibrato="4")", x, 10},
        {R"(PunchPositionTweenData _TweenTransform="@" _Direction="9 0 0" _Vibrato="4")", x, 10},
        {R"(ShakeAnchorPosTweenData _TweenRT="@" _Strength="9" _Vibrato="8" _Randomness="90")", x, 10},
        {R"(ShakeRotationTweenData _TweenTransform="@" _RotationAxis="0 0 30" _Vibrato="8")", turn, 0},
    };
    for (const auto& [preset, read, end] : cases) {
        SCOPED_TRACE(preset);
        const SceneObject& box = Template::Parse(fmt::format(R"(<object x="10"><Image/>
            <TweenAnimator AutoStart="true"><_TweenList><{}/></_TweenList></TweenAnimator></object>)",
                                                             preset))
                                     .Instantiate();
        // Read before any frame runs. After 0.1 seconds the value must have left its start without
        // being at its end; after 1.1 seconds it must have arrived.
        const float start = read(box);
        RunSeconds(0.1f);
        EXPECT_NE(read(box), start);
        EXPECT_NE(read(box), end);
        RunSeconds(1);
        EXPECT_FLOAT_EQ(read(box), end);
    }
}

TEST_F(Bundles, AMissingAssetIsNoneAndAMissingBundleAnError)
{
    using Localization::FontData;
    auto& bundles = Template::FromResources("AssetBundleManager").Instantiate<Essentials::AssetBundleManager>();
    Asset<FontData> fonts;
    RunRoutine(bundles.LoadAssetAsync<FontData>("fonts", "Default", [&](Asset<FontData> loaded) { fonts = loaded; }));
    // The callback fills fonts only once the routine has run, so frames must pass before it is
    // read.
    RunFrames(2);
    ASSERT_TRUE(fonts);
    EXPECT_THAT(bundles.LoadAllAssets<FontData>("fonts"), testing::ElementsAre(fonts));
    EXPECT_FALSE(bundles.LoadAsset<FontData>("fonts", "Absent"));

    bundles.UnloadBundle("fonts");
    // Loading after the unload opens the bundle again and gives a different asset from the one
    // still held in fonts.
    EXPECT_NE(bundles.LoadAsset<FontData>("fonts", "Default"), fonts);
    EXPECT_THAT([&] { bundles.LoadAsset<Template>("absent", "Any"); },
                testing::ThrowsMessage<std::runtime_error>(HasSubstr("AssetBundles/Android/absent")));
}

} // namespace
