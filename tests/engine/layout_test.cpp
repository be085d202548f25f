// How layouts size and place their children.

#include "engine/assets/template.h"
#include "engine/render/label.h"
#include "engine/ui/layout.h"
#include "support/scene_test.h"

#include <fmt/format.h>

namespace {

// Checks where layouts put the children of an object, by comparing rectangles written out as text.
// Box instantiates a template and runs a frame, because layouts settle during frames and not when
// a size is set. Frames then reads the children back in the order of the tree. Tests that change a
// size or the reading direction therefore run another frame before they look again.
class LayoutTest : public SceneTest {
protected:
    /// A box of 200 by 300 with `inside` in it, settled.
    SceneObject& Box(std::string_view inside)
    {
        SceneObject& box =
            Template::Parse(fmt::format(R"(<object name="Box" width="200" height="300">{}</object>)", inside))
                .Instantiate();
        RunFrames(1);
        return box;
    }

    /// Each child as "left top width height" from its parent's top left.
    static std::string Frames(const SceneObject& parent)
    {
        std::vector<std::string> frames;
        const Rect outer = parent.Place().LocalRect();
        for (const SceneObject* child : parent.Children()) {
            // The bounds are taken in the parent's space, so a child's own scale or rotation
            // counts but the parent's does not.
            const Rect rect = child->Place().LocalToParent().MapBounds(child->Place().LocalRect());
            if (child->IsActiveSelf()) {
                // Y points up in a placement, so the distance from the top is the difference of
                // the two upper edges. Rounding keeps fractions out of the expected strings.
                frames.push_back(fmt::format("{} {} {} {}", std::lround(rect.x - outer.x),
                                             std::lround(outer.Max().y - rect.Max().y), std::lround(rect.width),
                                             std::lround(rect.height)));
            }
        }
        return fmt::to_string(fmt::join(frames, ", "));
    }
};

TEST_F(LayoutTest, PlacesChildren)
{
    // Padding of 5 and 20 leaves a width of 190, in which a child 50 wide is centred at 5 + 70 =
    // 75; the inactive child takes neither room nor spacing, and the floating one ignores the
    // padding. Under Align="End" a stretched child held to 100 is still centred, at 50. In the
    // growing stack 300 - 40 = 260 is free: the first child stops at 20, and the other 240 is
    // split 1 to 3, giving 40 + 60 = 100 and 180. In the shrinking row 60 is too much: the first
    // child can give only 10, so the second gives 50.
    const std::pair<const char*, const char*> cases[] = {
        {R"(<StackLayout Spacing="10" Padding="5 20"/><object height="30"/><object height="9" active="false"/>
            <object width="50" height="40" pivot="0 1"/><object float="true" stretch="both"/>)",
         "5 20 190 30, 75 60 50 40, 0 0 200 300"},
        {R"(<StackLayout Align="End" Justify="End"/><object width="50" height="40"/><object stretch="x" height="10" max="100 0"/>)",
         "150 250 50 40, 50 290 100 10"},
        {R"(<StackLayout Justify="Stretch"/><object height="50"/><object aspect="2"/>)", "0 0 200 50, 0 200 200 100"},
        // What one cannot take for its limit goes to the others.
        {R"(<StackLayout/><object grow="1" max="0 20"/><object grow="1" height="40"/><object grow="3"/>)",
         "0 0 200 20, 0 20 200 100, 0 120 200 180"},
        {R"(<StackLayout Axis="Horizontal"/><object width="100" shrink="1" min="90 0"/><object width="100" shrink="1"/>
            <object width="60" height="100"/>)",
         "0 0 90 300, 90 0 50 300, 140 100 60 100"},
        {R"(<StackLayout Align="Start"/><object><StackLayout Axis="Horizontal" Spacing="4" Padding="1"/>
            <object width="10" height="20"/><object width="30" height="50"/></object>)",
         "0 0 46 52"},
        {R"(<GridLayout Columns="2" CellSize="0 30" Spacing="20 5"/><object/><object/><object/>)",
         "0 0 90 30, 110 0 90 30, 0 35 90 30"},
        {R"(<GridLayout CellSize="80 80"/><object/><object/><object/>)", "20 0 80 80, 100 0 80 80, 20 80 80 80"},
        {R"(<StackLayout/><object><GridLayout Columns="4"/><object/></object>)", "0 0 200 50"},
        {R"(<object><AspectFitter Aspect="0.5"/></object><object><AspectFitter Aspect="2" MaxSize="100 0"/></object>)",
         "25 0 150 300, 50 125 100 50"},
    };
    // The nested row measures 1 + 10 + 4 + 30 + 1 = 46 by 50 + 2 = 52. A grid cell without a width
    // shares what the spacing leaves, (200 - 20) / 2 = 90, and without a height too it comes out
    // square, 200 / 4 = 50. Cells of 80 fit twice into 200, and the spare 40 is halved to either
    // side.
    for (const auto& [inside, frames] : cases)
        EXPECT_EQ(Frames(Box(inside)), frames) << inside;
}

TEST_F(LayoutTest, WrappedTextGetsTheHeightOfItsWidthThroughNestedStacks)
{
    SceneObject& box = Box(R"(<StackLayout FitHeight="true" Padding="10"/>
        <object><StackLayout Axis="Horizontal"/><object width="40" height="10"/>
          <object name="Text"><Label Size="20" Wrap="true" Text="Every row, column and box holds each digit once"/></object>
        </object>)");
    const Label& label = *box.GetInChildren<Label>();
    const Vec2 narrow = label.Place().Size();
    // The width is 200 less 20 of padding and 40 for the neighbour. The text's height depends on
    // it, so widths must be settled before heights.
    EXPECT_EQ(narrow.x, 140);
    EXPECT_FALSE(label.Overflows());
    EXPECT_EQ(box.Place().Size().y, narrow.y + 20);

    box.Place().SetSize({900, 0});
    RunFrames(1);
    // Now 900 - 20 - 40 = 840 is left for the text, which needs fewer lines; the height of 0 given
    // to the box is replaced by the fitted one.
    EXPECT_LT(label.Place().Size().y, narrow.y / 2);
    EXPECT_FALSE(label.Overflows());
}

TEST_F(LayoutTest, AChildKeepsItsOwnSizeApartFromTheOneThatItWasGiven)
{
    SceneObject& box = Box(R"(<StackLayout/><object height="400" shrink="1"/>)");
    EXPECT_EQ(Frames(box), "0 0 200 300");

    box.Place().SetSize({100, 500});
    // The copy is made while the child is still squeezed to 300, so its own height of 400 has to
    // be copied along with the given one.
    SceneObject& copy = Instantiate(box, nullptr);
    RunFrames(1);
    EXPECT_EQ(Frames(box), "0 0 100 400");
    EXPECT_EQ(Frames(copy), "0 0 100 400");

    Placement& child = box.Child(0).Place();
    // A size set from outside becomes the child's own size, so 70 replaces 400 and survives the
    // next layout.
    child.SetSize({child.Size().x, 70});
    box.Place().SetSize({150, 500});
    RunFrames(1);
    EXPECT_EQ(Frames(box), "0 0 150 70");
}

TEST_F(LayoutTest, ARowThatFollowsTheReadingIsMirroredWhileRowsRunRightToLeft)
{
    SceneObject& box = Box(R"(<StackLayout/>
        <object name="Follows" height="20"><StackLayout Axis="Horizontal" Padding="10 0 30 0" FollowsReading="true"/>
          <object width="40"/><object width="60"/><object float="true" anchors="0 0 1 0" inset="50 0 5 0" height="2"/>
        </object>
        <object name="Plain" height="20"><StackLayout Axis="Horizontal" Padding="10 0 30 0"/><object width="40"/></object>)");
    const SceneObject& follows = *box.FindDescendant("Follows");
    const SceneObject& plain = *box.FindDescendant("Plain");
    const std::string leftToRight = Frames(follows);
    EXPECT_EQ(leftToRight, "10 0 40 20, 50 0 60 20, 50 19 145 2");

    SetRowsRunRightToLeft(true);
    RunFrames(1);
    // Each left edge becomes 200 - left - width: 10 turns into 150, 50 into 90, and the floating
    // child's 50 into 200 - 50 - 145 = 5. The padding changes sides too.
    EXPECT_EQ(Frames(follows), "150 0 40 20, 90 0 60 20, 5 19 145 2");
    EXPECT_EQ(Frames(plain), "10 0 40 20");
    SceneObject& copy = Instantiate(follows, &box);
    RunFrames(1);
    // A copy of a mirrored row must not be mirrored a second time.
    EXPECT_EQ(Frames(copy), Frames(follows));

    SetRowsRunRightToLeft(false);
    RunFrames(1);
    EXPECT_EQ(Frames(follows), leftToRight);
}

TEST_F(LayoutTest, AReadingMirrorPutsTheWayBackOnTheRightAndTurnsItsArrowWhileRowsRunRightToLeft)
{
    SceneObject& box = Box(R"(<object name="Header" anchor="top" stretch="x" height="80"><ReadingMirror/>
          <object name="Back" anchor="left" x="10" width="40" height="40">
            <object name="Arrow" stretch="both"><ReadingMirror Children="false" Turn="true"/><object x="-5" width="4"/></object>
          </object>
          <object name="Title" stretch="both" inset="60 0 50 0"/>
        </object>
        <object name="Row" anchor="bottom" stretch="x" height="20"><StackLayout Axis="Horizontal"/><ReadingMirror/>
          <object width="40"/><object float="true" anchor="left" x="5" width="10" height="10"/>
        </object>)");
    const SceneObject& header = *box.FindDescendant("Header");
    const SceneObject& arrow = *box.FindDescendant("Arrow");
    const SceneObject& row = *box.FindDescendant("Row");
    const std::string leftToRight = Frames(header) + "; " + Frames(row);
    EXPECT_EQ(leftToRight, "10 20 40 40, 60 0 90 80; 0 0 40 20, 5 5 10 10");

    SetRowsRunRightToLeft(true);
    RunFrames(1);
    // The row's own layout places its children; only the floating one is mirrored.
    EXPECT_EQ(Frames(header) + "; " + Frames(row), "150 20 40 40, 50 0 90 80; 0 0 40 20, 185 5 10 10");
    // With Children="false" the mirror leaves the contents alone, and Turn flips the object itself
    // through a negative x scale.
    EXPECT_EQ(arrow.Place().Scale(), (Vec2{-1, 1}));
    // Measured inside the arrow, so its own flip does not show: 20 - 5 - 2 = 13.
    EXPECT_EQ(Frames(arrow), "13 20 4 0") << "what is inside a turned object is left as it is";
    SceneObject& copy = Instantiate(header, &box);
    RunFrames(1);
    EXPECT_EQ(Frames(copy), Frames(header));
    EXPECT_EQ(copy.FindDescendant("Arrow")->Place().Scale(), (Vec2{-1, 1}));

    SetRowsRunRightToLeft(false);
    RunFrames(1);
    EXPECT_EQ(Frames(header) + "; " + Frames(row), leftToRight);
    EXPECT_EQ(arrow.Place().Scale(), (Vec2{1, 1}));
}

TEST_F(LayoutTest, ASettledTreeIsLeftAlone)
{
    struct Counter : Component, Arranger {
        void Arrange() override { ++Count; }
        int Count = 0;
    };
    // The padding and the weights of 1 and 6 make fractional sizes, where a layout that compared
    // its results carelessly would go on correcting itself every frame.
    SceneObject& box = Box(R"(<StackLayout Padding="0.1"/><object grow="1" stretch="both"/><object grow="6"/>)");
    const Counter& counter = box.Add<Counter>();
    RunFrames(1);

    // The revision alone would miss a layout that runs again with the same result, so the runs are
    // counted as well.
    const auto before = std::pair(counter.Count, Stage::Current().Revision());
    RunFrames(3);
    EXPECT_EQ(std::pair(counter.Count, Stage::Current().Revision()), before);
}

} // namespace
