// How the pointer finds its target, and what a button makes of it.

#include "engine/render/camera.h"
#include "engine/render/canvas.h"
#include "engine/ui/button.h"
#include "support/canvas_test.h"

#include <gmock/gmock.h>

namespace {

class InputTest : public CanvasTest, public Referable {
protected:
    void Listen(SceneObject& button)
    {
        // Names add up, so a tap that reached two buttons would show both.
        button.Get<Button>()->OnClick.Connect(*this, [this, &button] { Clicks += button.Name; });
    }

    std::string ClickAt(Vec2 point, Vec2 way = {})
    {
        Swipe(point, way, 1);
        // Empties `Clicks`, so each call answers for its own tap alone.
        return std::exchange(Clicks, {});
    }

    std::string Clicks;
};

TEST_F(InputTest, ATapGoesToTheTopmostTargetThatTakesTaps)
{
    Show(R"(<object name="Back" stretch="both"><Button/></object>
        <object name="Layer" width="100" height="100"><Canvas/><Raycaster/><CanvasGroup/><ClipRect/>
          <object name="Front" width="300" height="300"><Button/></object>
        </object>)");
    Listen(Named("Back"));
    Listen(Named("Front"));
    EXPECT_EQ(ClickAt(Middle), "Front");
    // `ClipRect` cuts the 300 wide button to the layer's 100, so a point 60 from the middle is
    // past its edge at 50 and belongs to `Back`.
    EXPECT_EQ(ClickAt(Middle + Vec2{60, 0}), "Back");
    // Pressing on one button and letting go over another clicks neither.
    EXPECT_EQ(ClickAt(Middle, {100, 0}), "");

    for (Component* const part :
         std::initializer_list<Component*>{&The<Button>("Front"), &The<Canvas>("Layer"), &The<Raycaster>("Layer")}) {
        // With any one of these parts disabled the front button takes no taps, and they fall
        // through to the back instead of being lost.
        part->SetEnabled(false);
        EXPECT_EQ(ClickAt(Middle), "Back") << typeid(*part).name();
        part->SetEnabled(true);
    }

    // A layer that is not interactable still swallows the tap; only without `BlocksTaps` does it
    // reach what lies behind.
    The<CanvasGroup>("Layer").Interactable = false;
    EXPECT_EQ(ClickAt(Middle), "");
    The<CanvasGroup>("Layer").BlocksTaps = false;
    EXPECT_EQ(ClickAt(Middle), "Back");
}

TEST_F(InputTest, TheWorldTakesTapsThroughItsRaycaster)
{
    SceneObject& camera = Template::Parse(R"(<object><Camera HalfHeight="4.8"/></object>)").Instantiate();
    Listen(Template::Parse(R"(<object name="Cell" x="2" width="1" height="1"><Button/></object>)").Instantiate());
    // `Cell` covers 1.5 to 2.5 in world units. Until the camera's side has a raycaster, a button
    // in the world hears nothing.
    EXPECT_EQ(ClickAt(Middle + Vec2{200, 0}), "");

    camera.Add<WorldRaycaster>();
    EXPECT_EQ(ClickAt(Middle + Vec2{200, 0}), "Cell");
    EXPECT_EQ(ClickAt(Middle), "");
}

TEST_F(InputTest, ADragOfTheListAroundAButtonAndACancelAreNoClicks)
{
    Show(
        R"(<object stretch="both"><ScrollView Content="@Row"/><object name="Row" stretch="both"><Button/></object></object>)");
    Listen(Named("Row"));
    // A finger that slips by 5 still clicks; by 50 it has become a drag of the list.
    EXPECT_EQ(ClickAt(Middle, {0, 5}), "Row");
    EXPECT_EQ(ClickAt(Middle, {0, 50}), "");

    Input::Current().QueuePointerDown(Middle);
    Input::Current().QueuePointerCancel();
    Input::Current().QueuePointerUp(Middle);
    EXPECT_TRUE(RestsAfter(0.5f));
    EXPECT_EQ(Clicks, "");
    EXPECT_EQ(Named("Row").Place().Squeeze(), 1);
}

TEST_F(InputTest, AButtonEasesIntoItsPressedLookAndBackAndStaysUnderTheFinger)
{
    Show(R"(<object name="Key" width="100" height="100"><Button PressedScale="0.5" PressedAlpha="0.5"/></object>)");
    Listen(Named("Key"));
    // Inside the key at rest, whose half width is 50, but outside the pressed one, whose half
    // width is 25. The release there still has to click.
    const Vec2 edge = Middle + Vec2{48, 0};
    const auto width = [this] { return Named("Key").Place().ScreenRect().width; };

    Input::Current().QueuePointerDown(edge);
    RunFrames(1);
    EXPECT_THAT(width(), testing::AllOf(testing::Gt(50), testing::Lt(100)));
    EXPECT_TRUE(RestsAfter(0.2f));
    EXPECT_EQ(width(), 50);
    EXPECT_EQ(The<CanvasGroup>("Key").Opacity(), 0.5f);

    Input::Current().QueuePointerUp(edge);
    EXPECT_TRUE(RestsAfter(0.3f));
    EXPECT_EQ(Clicks, "Key");
    EXPECT_EQ(width(), 100);
    EXPECT_EQ(The<CanvasGroup>("Key").Opacity(), 1);
}

TEST_F(InputTest, AClickMayThrowOrDestroyItsButton)
{
    Show(R"(<object name="Key" width="100" height="100"><Button/></object>)");
    The<Button>("Key").OnClick.Connect(*this, [] { throw std::runtime_error("broken click"); });
    // The exception is kept as a fault and does not come out of `ClickAt`.
    ClickAt(Middle);
    EXPECT_THAT(TakeFaults(), testing::ElementsAre(testing::HasSubstr("broken click")));

    const Ref key = Named("Key");
    // Otherwise the handler that throws would stay connected beside the new one.
    The<Button>("Key").OnClick.DisconnectAll();
    The<Button>("Key").OnClick.Connect(*this, [key] { key->DestroyNow(); });
    ClickAt(Middle);
    EXPECT_FALSE(key);
}

} // namespace
