// Scroll views, pagers and recycling lists.

#include "engine/data/content.h"
#include "engine/render/display.h"
#include "engine/ui/pager.h"
#include "engine/ui/recycling_list.h"
#include "support/canvas_test.h"

#include <gmock/gmock.h>

namespace {

// Simulated swipes, wheel steps and resizes drive the three scrolling widgets, which are judged by
// where their content stands on the screen. Each test shows its own markup, acts on it, and lets
// frames run until the motion has settled. The fixture is also a Referable, so that it can own
// signal connections.
class ScrollingTest : public CanvasTest, public Referable {
protected:
    void ShowLongPage()
    {
        Show(
            R"(<object name="View" stretch="both"><ScrollView Content="@Page"/><object name="Page" stretch="x" height="5000"/></object>)");
    }

    // Zero means that the page's top edge meets the top of a screen 960 high. Moving down the page
    // makes it positive, and a pull past the top edge makes it negative.
    float Scrolled() const { return Named("Page").Place().ScreenRect().Max().y - 960; }
};

TEST_F(ScrollingTest, ContentFollowsTheFingerAndCoastsOnlyAfterAFling)
{
    ShowLongPage();
    EXPECT_EQ(The<ScrollView>("View").NormalizedPosition().y, 1);

    Swipe(Middle, {40, 200}, 10, 20);
    EXPECT_TRUE(RestsAfter(0));
    EXPECT_NEAR(Scrolled(), 200, 0.1);

    Swipe(Middle, {0, 200}, 10);
    EXPECT_TRUE(RestsAfter(3));
    // The two swipes carry the page only 400 by themselves, so at least 300 must come from
    // coasting.
    EXPECT_GT(Scrolled(), 700);
}

TEST_F(ScrollingTest, ContentSpringsBackToItsEdgesAndKeepsItsTopWhenItGrows)
{
    ShowLongPage();
    Swipe(Middle, {0, -300}, 5);
    EXPECT_LT(Scrolled(), -50);
    EXPECT_TRUE(RestsAfter(1));
    EXPECT_NEAR(Scrolled(), 0, 0.1);

    Input::Current().QueueWheel(Middle, {0, -2});
    EXPECT_TRUE(RestsAfter(1));
    Named("Page").Place().SetSize({540, 8000});
    RunFrames(1);
    // The distance from the top is kept, not the fraction: a kept fraction would give 180 * 7040 /
    // 4040, about 314.
    EXPECT_NEAR(Scrolled(), 180, 0.1);

    The<ScrollView>("View").SetNormalizedPosition(Axis::Vertical, 0);
    Named("Page").Place().SetSize({540, 1000});
    RunFrames(1);
    // A page of 1000 in a view of 960 can scroll by 40 at most, so the old offset is cut down to
    // that.
    EXPECT_NEAR(Scrolled(), 40, 0.1);
}

TEST_F(ScrollingTest, APagerAlwaysRestsOnAPage)
{
    Show(R"(<object name="View" stretch="both"><Pager Content="@Pages" Markers="@Dot0 @Dot1 @Dot2"/>
        <object name="Pages"><repeat n="0 1 2"><object name="Page$n"/></repeat></object></object>
      <repeat n="0 1 2"><object name="Dot$n"><Toggle/></object></repeat>)");
    Pager& pager = The<Pager>("View");
    std::vector<int> heard;
    pager.OnPageSelected.Connect(*this, [&](int page) { heard.push_back(page); });
    const auto expectPage = [&](const std::string& number) {
        EXPECT_TRUE(RestsAfter(1));
        EXPECT_NEAR(Named("Page" + number).Place().ScreenRect().x, 0, 0.1) << number;
        EXPECT_TRUE(The<Toggle>("Dot" + number).IsOn());
    };

    Swipe(Middle, {-200, 0}, 10, 20);
    expectPage("0");
    Swipe(Middle, {-60, 0}, 3);
    expectPage("1");
    Display::Current().Resize({700, 960});
    expectPage("1");
    pager.GoToPage(9);
    expectPage("2");
    Swipe(Middle, {-260, 0}, 3);
    expectPage("2");
    // The fall back to page 0, the resize and the swipe past the last page announce nothing.
    EXPECT_THAT(heard, testing::ElementsAre(1, 2));
}

TEST_F(ScrollingTest, ARecyclingListKeepsOnlyTheRowsInView)
{
    const ContentOverlay overlay(Device.Temp.Put("content/row.xml", R"(<object name="Row"/>)").parent_path());
    Show(
        R"(<object name="View" width="300" height="400"><RecyclingList Content="@Rows" RowTemplate="row" RowHeight="90" Spacing="10"/>
        <object name="Rows"/></object>)");
    RecyclingList& list = The<RecyclingList>("View");
    const auto bind = [](SceneObject& row, int index) { row.Name = std::to_string(index); };
    list.SetItems(1000, bind);

    list.ScrollTo(500, 0.3f);
    EXPECT_TRUE(RestsAfter(1));
    EXPECT_NEAR(Named("500").Place().ScreenRect().Center().y, Middle.y, 0.1);
    // Rows stand 100 apart in a view of 400. With row 500 centred, rows 498 and 502 still show in
    // part, which makes five.
    EXPECT_EQ(Named("Rows").ChildCount(), 5);

    list.SetItems(2, bind);
    RunFrames(1);
    EXPECT_NEAR(Named("0").Place().ScreenRect().Max().y, Middle.y + 200, 0.1);
    // Only active rows are counted, so spare ones may stay as inactive children.
    EXPECT_EQ(std::ranges::count_if(Named("Rows").Children(), &SceneObject::IsActiveSelf), 2);
}

} // namespace
