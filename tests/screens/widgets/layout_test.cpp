// The widgets that fit themselves to the display, the notch and the banner.

#include "engine/assets/template.h"
#include "engine/render/display.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "foundation/screens/ui_manager.h"
#include "screens/widgets/dynamic_size.h"
#include "screens/widgets/notch_elements.h"
#include "services/ads/ads_manager.h"
#include "support/canvas_test.h"
#include "theming/theme_manager.h"

namespace Brevanto::Sudoku::UI {
namespace {

// Resizes the display, moves banners, changes themes and drags lists, and checks that the layout
// widgets follow. Most scenes are built by OnCanvas, whose units are pixels, so sizes can be
// compared with the display's own numbers. Screen rectangles count from the bottom left: a banner
// raises the lower edge of the container, and a notch lowers its upper edge. Some expectations are
// read straight after a change, without a frame in between, since the widget must react to the
// event itself.
class LayoutWidgets : public CanvasTest {
protected:
    /// The objects of `xml`, on a root canvas whose units are pixels.
    static SceneObject& OnCanvas(const std::string& xml)
    {
        // The child is returned, not the root, so the markup passed in should hold a single
        // object.
        return Template::Parse(R"(<object name="Root"><Canvas/><Raycaster/>)" + xml + "</object>")
            .Instantiate()
            .Child(0);
    }

    void Drag(Vec2 step)
    {
        // Four steps, so Drag({-20, 5}) covers (-80, 20) in all.
        Swipe(Middle, step * 4, 4);
        // Lets the lists come to rest, because the tests compare some positions exactly.
        RunSeconds(3);
    }
};

TEST_F(LayoutWidgets, TheContainerKeepsClearOfNotchAndBannerAtAnySize)
{
    Device.Ads.Fills.Banner = true;
    auto& ads = Template::FromResources("AdsManager").Instantiate<Quorrel::Ads::AdsManager>();
    ads.Initialize({}, true, false, false);
    const Placement& container = OnCanvas(R"(<use template="widgets/adjustment_container"/>)").Place();
    RunFrames(2);
    // With neither notch nor banner the container covers the whole display.
    EXPECT_EQ(container.ScreenRect(), (Rect{0, 0, 540, 960}));

    ads.RequestBanner();
    RunSeconds(2);
    // Size and notch change while the banner is up, so both edges have to be worked out afresh.
    Display::Current().Resize({540, 1200}, {.Top = 40});
    RunFrames(1);
    ASSERT_GT(ads.BannerSize().Height, 0);
    EXPECT_NEAR(container.ScreenRect().y, ads.BannerSize().Height, 0.01f);
    // The height of 1200 less the notch of 40.
    EXPECT_NEAR(container.ScreenRect().Max().y, 1160, 0.01f);

    ads.HideBanner();
    RunSeconds(1);
    EXPECT_NEAR(container.ScreenRect().y, 0, 0.01f);
}

TEST_F(LayoutWidgets, TheNotchBarFollowsThemeScreenAndDevice)
{
    auto& themes = Template::FromResources("ThemeManager").Instantiate<ThemeManager>();
    themes.Initialize();
    const auto& bar = *OnCanvas(R"(<use template="widgets/notch_bar"/>)").Get<NotchElements>();
    const auto shown = [&](const ScreenID& screen) {
        // Raises the focus event by hand, as no screen manager shows the screens here. If both
        // bars were on, the result would be "darklight", so each comparison also rules that out.
        UIManager::OnFocusGained().Raise(screen);
        return std::string(bar.DarkNotch->Container->IsActiveInHierarchy() ? "dark" : "") +
               (bar.LightNotch->Container->IsActiveInHierarchy() ? "light" : "");
    };
    RunFrames(1);
    EXPECT_EQ(shown(ScreenIDs::MAIN_MENU), "");

    Display::Current().Resize({540, 1200}, {.Top = 40});
    // The same screen as before: it is the notch alone that now makes a bar appear.
    EXPECT_EQ(shown(ScreenIDs::MAIN_MENU), "dark");
    EXPECT_FALSE(bar.DarkNotch->BatteryContainer->IsActiveSelf());
    EXPECT_EQ(shown(ScreenIDs::FINISH_SCREEN), "light");
    themes.SetCurrentTheme(bar.DarkTheme->ID);
    // On this screen the bar contrasts with the theme, so the dark theme turns it light.
    EXPECT_EQ(shown(ScreenIDs::MAIN_MENU), "light");

    const std::string time = bar.LightNotch->TimeText->Text();
    // More than a minute, so the displayed time changes whatever second the clock started at.
    RunSeconds(61);
    EXPECT_NE(bar.LightNotch->TimeText->Text(), time);
}

TEST_F(LayoutWidgets, TheNearestRatioPicksTheLayout)
{
    const Placement& target = OnCanvas(R"(<object name="Target">
        <UIRatioAdjustment _4x3="@A" _16x9="@B" _18x9="@C" _18x9_NoNotch="@D"/>
        <repeat model="A B C D" width="1 2 3 4"><object name="$model" width="$width"/></repeat>
      </object>)")
                                  .Place();
    // The width tells which model was copied. At 400 wide, a height of 600 gives 1.5, nearer to
    // 4:3 (1.33) than to 16:9 (1.78); 700 gives 1.75 and takes 16:9. A height of 867 gives 2.17,
    // nearest to 18:9, where the notch decides between the last two models.
    const struct {
        float Height;
        float Notch;
        float Width;
    } cases[] = {{600, 0, 1}, {700, 0, 2}, {867, 30, 3}, {867, 0, 4}};
    for (const auto& [height, notch, width] : cases) {
        Display::Current().Resize({400, height}, {.Top = notch});
        EXPECT_EQ(target.Size().x, width) << height;
    }
}

TEST_F(LayoutWidgets, NestedDynamicSizesSettleInOnePassAndAGridFillsItsObject)
{
    SceneObject& outer = OnCanvas(R"(<object name="Outer" width="320">
        <DynamicSize AdjustMode="Height" AdjustBasedOnObjects="@Inner @Hidden" ExtraHeight="5"/>
        <object name="Inner"><DynamicSize AdjustMode="Both" AdjustBasedOnObjects="@Hidden" ExtraHeight="10"/></object>
        <object name="Hidden" height="100" active="false"/>
        <object name="Grid" stretch="both"><GridLayout Spacing="10"/><DynamicGrid col="3" row="1"/></object>
      </object>)");
    // Only the outer object is asked, so it must bring Inner up to date before it adds up the
    // heights.
    outer.Get<DynamicSize>()->AdjustRect();
    RunFrames(1);
    // Inner is 100 + 10 = 110, and Outer is 110 + 100 + 5 = 215. The inactive object counts in
    // both, and the width is left alone.
    EXPECT_EQ(outer.Place().Size(), (Vec2{320, 215}));
    // Three columns with two gaps of 10 leave (320 - 20) / 3 = 100 for each. The single row would
    // allow 215, but cells are square and take the smaller.
    EXPECT_EQ(outer.Find("Grid")->Get<GridLayout>()->CellSize(), (Vec2{100, 100}));
}

TEST_F(LayoutWidgets, AnOverlaidListHandsSidewaysDragsToTheViewAroundIt)
{
    SceneObject& outer = OnCanvas(R"(<object name="Outer" width="400" height="400">
        <ScrollView Content="@Pages" Horizontal="true" Vertical="false"/>
        <object name="Pages" width="4000" height="400">
          <OverlaidScrollView Content="@Rows"/>
          <object name="Rows" width="4000" height="4000"/>
        </object>
      </object>)");
    const Placement& pages = outer.Find("Pages")->Place();
    const Placement& rows = outer.Find("Pages/Rows")->Place();
    RunFrames(1);

    const Vec2 pagesStart = pages.Position();
    const Vec2 rowsStart = rows.Position();
    // Mostly sideways, so the outer view takes the whole drag and the rows do not move even by its
    // small upward part.
    Drag({-20, 5});
    const Vec2 pagesAt = pages.Position();
    EXPECT_LT(pagesAt.x, pagesStart.x - 40);
    EXPECT_EQ(rows.Position(), rowsStart);

    // Mostly upwards, so now the rows take it and the pages must keep exactly the place they had
    // come to.
    Drag({5, 20});
    EXPECT_GT(rows.Position().y, rowsStart.y + 40);
    EXPECT_EQ(pages.Position(), pagesAt);
}

} // namespace
} // namespace Brevanto::Sudoku::UI
