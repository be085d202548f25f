// The cosmetic and developer components.

#include "engine/render/label.h"
#include "engine/ui/toggle.h"
#include "screens/tutorial/ui_tutorial_screen.h"
#include "support/canvas_test.h"

#include <thread>

namespace Brevanto::Sudoku::UI {
namespace {

using Cosmetics = CanvasTest;
using DeveloperTools = CanvasTest;

// Shows small scenes written as markup, feeds them time, device readings or touches, and checks
// what the components make of them. The first tests cover decoration and the paged tutorial, the
// later ones the log panel and the orientation readout. Timed behaviour is sampled between two
// changes and not at the moment of one, so that a frame more or less does not matter.
TEST_F(Cosmetics, AnEasterEggShowsNineDigitsInTurnAndThenGoes)
{
    Show(R"(<use template="screens/settings/easter_egg"/>)");
    const Ref<SceneObject> egg = Named("EasterEgg");
    // Joins the texts of the children whose scale is exactly 1. Two digits at full size together
    // would give a string of two characters and fail the comparison.
    const auto fullSized = [&] {
        std::string digits;
        for (SceneObject* number : egg->Children())
            digits += number->Place().Scale().x == 1 ? number->GetInChildren<Label>()->Text() : "";
        return digits;
    };
    // A quarter second puts the samples in the middle of each half-second turn: 0.25 for the 1,
    // 0.75 for the 2, and 4.25 for the 9.
    RunSeconds(0.25f);
    for (const char digit : std::string("123456789")) {
        EXPECT_EQ(fullSized(), std::string{digit});
        RunSeconds(0.5f);
    }
    EXPECT_TRUE(RestsAfter(28));
    // A Ref turns false when its object is destroyed, so the egg is still there after its digits
    // have gone and removes itself within the next second.
    EXPECT_TRUE(egg);
    RunSeconds(1);
    EXPECT_FALSE(egg);
}

TEST_F(Cosmetics, ParallaxFollowsGravityAlongTheAxesThatAreFreeAndOnlyWithASensor)
{
    const std::string scene = R"(<object name="Card" x="10" y="20">
        <GyroUIParallax><elements>
          <item element="@" deltaTranslation="100" deltaRotation="40" lockPositionY="true" lockRotationY="true"/>
        </elements></GyroUIParallax>
      </object>)";
    Show(scene);
    // The first card stays in the scene and is watched through this reference, while the later
    // lookup by name finds the second card.
    const Placement& withoutSensor = Named("Card").Place();
    // Set between the two calls, so the first card was shown without a sensor and must stay put
    // even now that there are readings.
    Device.DeviceInfo.Tilt = {0.5f, 0.25f, -0.8f};
    Show(scene);
    RunFrames(2);

    const Placement& card = Named("Card").Place();
    // The tilt of 0.5 times 100 moves x from 10 to 60, and the locked y stays at 20. The tilt of
    // 0.25 times 40 turns the card by 10 about x, with y locked again.
    EXPECT_EQ(card.Position(), Vec2(60, 20));
    EXPECT_EQ(card.Rotation(), Vec3(10, 0, 0));
    EXPECT_EQ(withoutSensor.Position(), Vec2(10, 20));
}

TEST_F(Cosmetics, AClipsEventsPerformTheActionsOfTheirNumberAndIgnoreOthers)
{
    // There are two actions, numbered 0 and 1, and the events carry -1, 1 and 2. Only 1 is in
    // range, so Second is switched off and First is left alone.
    Show(R"(<object name="Host">
        <ClipPlayer AutoPlay="true"><DefaultClip Length="0.2"><Events>
          <repeat index="-1 1 2"><event Time="0.1" Name="ExecuteAction" Argument="$index"/></repeat>
        </Events></DefaultClip></ClipPlayer>
        <AnimationEventListener><Actions>
          <repeat part="First Second"><list><Action Target="@$part" Name="SetActive" Argument="false"/></list></repeat>
        </Actions></AnimationEventListener>
        <object name="First"/><object name="Second"/>
      </object>)");
    RunSeconds(0.3f);
    EXPECT_TRUE(Named("First").IsActiveSelf());
    EXPECT_FALSE(Named("Second").IsActiveSelf());
}

TEST_F(Cosmetics, ThePagedTutorialTurnsToTheNextRuleAtASwipe)
{
    Show(R"(<use template="screens/tutorial"/>)");
    auto& screen = The<UITutorialScreen>("UITutorialScreen");
    // No screen manager takes part, so the test itself makes the calls that set the screen up and
    // push it.
    screen.Setup(ScreenIDs::TUTORIAL_SCREEN, "UITutorialScreen", {});
    screen.OnPush({});
    RunSeconds(1);

    Swipe(Middle, {-200, 0}, 10);
    EXPECT_TRUE(RestsAfter(2));
    EXPECT_TRUE(The<Toggle>("Marker2").IsOn());
}

TEST_F(DeveloperTools, TheLogPanelListsTheLinesOfAnyThreadAndTogglesOnceASecondUnderFourFingers)
{
    Show(R"(<object name="Log">
        <LogHandler Panel="@Panel" TextLog="@Panel"/><object name="Panel" active="false"><Label/></object>
      </object>)");
    LogWarning("first");
    // The join makes sure that the second line is logged before the frame that fills the panel,
    // and after the first line.
    std::thread([] { LogError("second"); }).join();
    RunFrames(1);
    // The newest line comes first, and the text is kept up to date although the panel is inactive.
    EXPECT_EQ(The<Label>("Panel").Text(), "E: second\nW: first\n");

    Input::Current().QueueKey(Key::Backslash);
    RunFrames(1);
    Input::Current().SetTouchCount(4);
    // The samples fall 0.8, 1.6 and 2.4 seconds after the fingers land. A panel that switches at
    // once and then each second is on, off and on again at those times.
    for (const bool shown : {true, false, true}) {
        RunSeconds(0.8f);
        EXPECT_EQ(Named("Panel").IsActiveSelf(), shown);
    }
}

TEST_F(DeveloperTools, TheOrientationReadoutFollowsTheDevice)
{
    Show(R"(<object name="Readout">
        <OrientationTester Resolution="@Size" DOrientation="@Held" SOrientation="@Shown"/>
        <repeat label="Size Held Shown"><object name="$label"><Label/></object></repeat>
      </object>)");
    // Lying face up says nothing about how the picture is turned, so the held and the shown
    // orientation must be read separately and differ here.
    Device.DeviceInfo.Held = Platform::Orientation::FaceUp;
    RunFrames(1);
    EXPECT_EQ(The<Label>("Size").Text(), "Res: 540, 960");
    EXPECT_EQ(The<Label>("Held").Text(), "D. Orientation: FaceUp");
    EXPECT_EQ(The<Label>("Shown").Text(), "S. Orientation: Portrait");
}

} // namespace
} // namespace Brevanto::Sudoku::UI
