// Canvases, the camera and the order of drawing.

#include "engine/assets/template.h"
#include "engine/data/content.h"
#include "engine/render/camera.h"
#include "engine/render/canvas.h"
#include "engine/render/display.h"
#include "engine/render/drawing_order.h"
#include "support/scene_test.h"

namespace {

using View = SceneTest;

// Markup is laid out on displays of several sizes, and the resulting rectangles are compared in
// pixels. The tolerance covers the summed distance of both corners, so that rounding in the
// scaling does not fail a test. Drawing order is checked separately, by joining the names of the
// placed objects.
void ExpectNear(const Rect& actual, const Rect& expected)
{
    EXPECT_LT((actual.Min() - expected.Min()).Length() + (actual.Max() - expected.Max()).Length(), 0.01f)
        << actual.x << ' ' << actual.y << ' ' << actual.width << ' ' << actual.height;
}

TEST_F(View, OrdersByLayerThenOrderThenTreeAndKeepsGroupsTogether)
{
    // The letters spell the expected order. The layer decides first, so "a" leads despite order 9
    // and "k" ends despite -5. "d" stays within the group of "b" although its layer is Cover. "g"
    // and "j" have canvases of their own and move around "h", while the order on the image "i"
    // changes nothing.
    Template::Parse(R"(
        <object>
          <object name="h">
            <Canvas SortingLayer="UI"/>
            <object name="j"><Canvas OverrideSorting="true" SortingOrder="1"/></object>
            <object name="i"><Image SortingOrder="-9"/></object>
            <object name="g"><Canvas OverrideSorting="true" SortingOrder="-1"/></object>
            <object name="off"><Canvas enabled="false"/><object name="under"/></object>
          </object>
          <object name="k"><SpriteRenderer SortingLayer="Cover" SortingOrder="-5"/></object>
          <object name="e"><SpriteRenderer SortingOrder="2"/><object name="f"/></object>
          <object name="b">
            <SortingGroup SortingOrder="1"/>
            <object name="d"><SpriteRenderer SortingLayer="Cover"/></object>
            <object name="c"><SpriteRenderer SortingOrder="7"/></object>
          </object>
          <object name="inactive" active="false"/>
          <object name="a"><SpriteRenderer SortingLayer="Background" SortingOrder="9"/></object>
        </object>)")
        .Instantiate()
        .Name = "";

    std::string names;
    for (const PlacedObject& placed : ObjectsInDrawingOrder())
        names += placed.Object->Name;
    // Neither the inactive object nor anything under the disabled canvas may appear.
    EXPECT_EQ(names, "abcdefghijk");
    EXPECT_THROW(Template::Parse(R"(<object><Canvas SortingLayer="Attic"/></object>)").Instantiate(), ContentError);
}

TEST_F(View, ARootCanvasCoversTheDisplayAndHoldsItsReferenceSize)
{
    SceneObject& canvas = Template::Parse("<object><Canvas/><CanvasScaler/></object>").Instantiate();
    // The canvas keeps at least 540 by 960 units and grows along the roomier side: 360 pixels of
    // width need 1.5 units each, which makes the height 840 * 1.5 = 1260.
    const std::pair<Vec2, Vec2> cases[] = {
        {{1080, 1920}, {540, 960}}, {{360, 840}, {540, 1260}}, {{960, 480}, {1920, 960}}};
    for (const auto& [pixels, units] : cases) {
        Display::Current().Resize(pixels);
        ExpectNear(canvas.Place().ScreenRect(), Rect::Between({}, pixels));
        EXPECT_LT((canvas.Place().Size() - units).Length(), 0.01f);
    }
    // The display is still 960 by 480. A 9:16 strip of that height is 270 wide and begins at (960
    // - 270) / 2 = 345.
    ExpectNear(Display::Current().SafeArea(), {345, 0, 270, 480});
}

TEST_F(View, TheWorldFollowsItsWindowAsLaidOutAndStaysWhenTheWindowGoes)
{
    SceneObject& root = Template::Parse(R"(
        <object>
          <object><Camera/></object>
          <object name="Board" width="9" height="9"/>
          <object name="Screen">
            <Canvas/><CanvasScaler/><CanvasGroup Alpha="0"/>
            <object name="Window" anchor="bottom" y="100" width="450" height="650"><WorldWindow World="-4.5 -4.5 9 9"/></object>
          </object>
        </object>)")
                            .Instantiate();
    const Placement& board = root.Find("Board")->Place();
    SceneObject& window = *root.Find("Screen/Window");
    // The window is 450 by 650 and starts at height 100. Nine world units fill its width at 50
    // pixels each, and the spare height of 200 is split evenly. Its group's zero alpha makes no
    // difference.
    ExpectNear(board.ScreenRect(), {45, 200, 450, 450});

    Display::Current().Resize({1080, 1920});
    window.Place().SetShift({300, 0});
    window.Place().SetScale({0.5f, 0.5f});
    // Only the doubled display counts. Shift and scale move the window itself but not the world
    // behind it.
    ExpectNear(board.ScreenRect(), {90, 400, 900, 900});

    window.DestroyNow();
    Camera::Main()->Place().SetPosition({1, 0});
    // The last mapping of 100 pixels per unit remains, so moving the camera one unit right takes
    // the board from 90 to -10.
    ExpectNear(board.ScreenRect(), {-10, 400, 900, 900});
}

} // namespace
