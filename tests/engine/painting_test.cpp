// The pixels that a scene comes out as.

#include "engine/assets/template.h"
#include "engine/data/content.h"
#include "engine/data/files.h"
#include "engine/render/camera.h"
#include "engine/render/canvas.h"
#include "engine/render/display.h"
#include "engine/render/label.h"
#include "engine/render/sprite.h"
#include "platform/common/framebuffer.h"
#include "support/scene_test.h"
#include "support/test_data.h"

#include <gmock/gmock.h>

namespace {

using Platform::Framebuffer;
using testing::Each;
using testing::IsEmpty;

// Renders small scenes into a framebuffer in memory and checks the colours of single pixels, as
// 0xRRGGBB. Show sets up a display of 100 by 100 and paints once; a test that changes the scene
// afterwards must call Picture.Update again before it reads pixels. Update returns the areas that
// it repainted, and the tests of partial painting rest on that list. At counts from the middle
// with y up, while StretchesOf takes a row of the framebuffer, counted from the top.
constexpr uint32_t White = 0xFFFFFF;
constexpr uint32_t Red = 0xFF0000;
constexpr uint32_t Green = 0x00FF00;
constexpr uint32_t Blue = 0x0000FF;

class Painting : public SceneTest {
protected:
    /// With no camera, a unit of the world is a pixel. The objects lie around the middle of a display of 100 by 100.
    SceneObject& Show(std::string_view objects)
    {
        Display::Current().Resize({100, 100});
        SceneObject& root = Template::Parse(fmt::format(R"(<object x="50" y="50">{}</object>)", objects)).Instantiate();
        Picture.Update();
        return root;
    }

    /// From the middle, with y up.
    uint32_t At(int x, int y) const { return Picture.PixelAt(50 + x, 49 - y); }

    /// The lengths of the stretches of this colour along a row.
    std::vector<int> StretchesOf(uint32_t color, int y) const
    {
        std::vector<int> lengths;
        for (int x = 0; x < Picture.Width(); ++x) {
            if (Picture.PixelAt(x, y) != color)
                continue;
            // A stretch begins where the pixel to the left has another colour, so there is always
            // an entry for the increment below.
            if (x == 0 || Picture.PixelAt(x - 1, y) != color)
                lengths.push_back(0);
            ++lengths.back();
        }
        return lengths;
    }

    ContentOverlay Samples{TestData("render")};
    Framebuffer Picture;
};

TEST_F(Painting, PartialRepaintsMatchFullOnesThroughAnAnimation)
{
    // The second size is odd both ways, which puts the middle of the display on half a pixel.
    for (const Vec2 size : {Vec2{540, 960}, Vec2{401, 777}}) {
        Display::Current().Resize(size);
        SceneObject& game = Template::Load("drawing/board").Instantiate();
        SceneObject& sampler = Template::Load("drawing/sampler").Instantiate();
        SceneObject& card = *sampler.Find("Card");
        SceneObject& spark = Template::Parse(R"(<object width="37" height="23"><Image Color="#FF000040"/></object>)")
                                 .Instantiate(&sampler);

        int partialFrames = 0;
        for (int frame = 0; frame < 60; ++frame) {
            // The spark sweeps over everything, so that the edges of repainted areas cut through every kind of item.
            const float time = static_cast<float>(frame);
            spark.Place().SetPosition({215 * std::sin(time * 0.9f), time * 11 - 330});
            SceneObject& part = card.Child(frame % card.ChildCount());
            // Each phase goes once through the children of the card. The first phase changes none
            // of them, so that only the spark and the board move.
            switch (frame / card.ChildCount()) {
            case 1: part.Place().SetRotation({0, 0, time}); break;
            case 2: part.Place().SetScale({1.1f, 0.93f}); break;
            case 3: part.Place().SetShift({0.4f, -7.7f}); break;
            case 4: part.SetAsLastSibling(); break;
            case 5: part.SetActive(false); break;
            }
            if (frame % 20 == 19) {
                card.Get<CanvasGroup>()->SetAlpha(1 - time / 100);
                card.Place().SetScale({1 - time / 300, 1 - time / 300});
            }
            game.Find("Selection")->Place().SetPosition({static_cast<float>(frame % 9 - 4), frame % 2 ? 4.0f : -4.0f});
            game.FindDescendant("Time")->Get<Label>()->SetText(fmt::format("4:{:02}", frame));

            // More than one area means that the frame was not simply repainted as a whole. The
            // count makes sure that the comparison below really tests partial painting.
            partialFrames += Picture.Update().size() > 1;
            // A new framebuffer has nothing to keep, so it paints everything.
            Framebuffer whole;
            whole.Update();
            // Comparing inside ASSERT_TRUE keeps a failure from printing every pixel of both
            // pictures.
            ASSERT_TRUE(Picture.Pixels() == whole.Pixels()) << "frame " << frame << " at width " << size.x;
        }
        EXPECT_GT(partialFrames, 40);
        // The next size must start from an empty scene.
        game.DestroyNow();
        sampler.DestroyNow();
    }
}

TEST_F(Painting, OnlyAVisibleChangeIsRepainted)
{
    SceneObject& root = Show(R"(
        <object name="Hidden" width="10" height="10"><SpriteRenderer/></object>
        <object width="100" height="100"><SpriteRenderer Color="#0000FF"/></object>
        <object name="Dot" x="20" y="30" width="10" height="4"><SpriteRenderer Color="#FF0000"/></object>)");
    auto& dot = *root.Find("Dot")->Get<SpriteRenderer>();

    RunFrames(3);
    Picture.Update();
    const uint64_t revision = Stage::Current().Revision();
    // Setting the colour that is already there must not count as a change.
    dot.SetColor(dot.GetColor());
    RunFrames(3);
    EXPECT_EQ(Stage::Current().Revision(), revision);

    // The blue square is later in the tree and covers the whole display, so the move changes the
    // scene but no pixel.
    root.Find("Hidden")->Place().SetPosition({5, 5});
    EXPECT_THAT(Picture.Update(), IsEmpty());

    dot.SetColor({0, 1, 0});
    // The dot's middle is at 70 from the left and 80 from the bottom, so it begins at 70 - 5 = 65
    // and at 100 - 82 = 18 from the top.
    EXPECT_THAT(Picture.Update(), testing::ElementsAre(Platform::PixelRect{65, 18, 10, 4}));
    EXPECT_EQ(At(20, 30), Green);
}

TEST_F(Painting, GridLinesAreCrispAndEqualAndCellsLeaveNoSeamsAtAnySize)
{
    SceneObject& game = Template::Load("drawing/board").Instantiate();
    // Digits would cut through the stretches that are measured along the row.
    for (WorldLabel* digit : game.GetAllInChildren<WorldLabel>())
        digit->SetEnabled(false);
    // Red appears in neither lines nor cells, so a gap between two cells would split the white
    // stretch.
    Camera::Main()->SetBackground({1, 0, 0});

    for (float width = 200; width < 1100; width += 37) {
        Display::Current().Resize({width, width * 1.9f});
        // The pass before left the lines off, for its look at the cells alone.
        for (SpriteRenderer* line : game.Find("Board")->GetAllInChildren<SpriteRenderer>())
            line->SetEnabled(true);
        Picture.Update();
        const int row = Picture.Height() - static_cast<int>(Camera::Main()->OnScreen({0, -1}).y);
        const std::vector<int> thin = StretchesOf(0xD5DCE8, row);
        ASSERT_EQ(thin.size(), 6) << width;
        // Rounding each edge by itself would make some lines a pixel wider than others at certain
        // sizes.
        EXPECT_THAT(thin, Each(thin.front())) << width;

        for (SpriteRenderer* line : game.Find("Board")->GetAllInChildren<SpriteRenderer>())
            line->SetEnabled(false);
        Picture.Update();
        EXPECT_EQ(StretchesOf(White, row).size(), 1) << width;
    }
}

TEST_F(Painting, ARoundClipIsSmoothAndLetsNoLowerLayerBleedThrough)
{
    Show(R"(<object width="80" height="80">
              <ClipRect Radius="30"/>
              <object width="90" height="90"><SpriteRenderer Color="#FF0000"/></object>
              <object width="90" height="90"><SpriteRenderer Color="#0000FF"/></object>
            </object>)");

    EXPECT_EQ(At(39, 0), Blue);
    EXPECT_EQ(At(40, 0), White);
    EXPECT_EQ(At(-38, 38), White);
    const auto& pixels = Picture.Pixels();
    // Blue over white keeps the blue channel full at any coverage. Red showing through at the rim
    // would lower it, as it would if each layer were blended with the edge separately.
    EXPECT_TRUE(std::ranges::all_of(pixels, [](uint32_t pixel) { return (pixel & Blue) == Blue; }));
    // Pixels between white and blue prove that the rim is smoothed; a hard edge would have none.
    EXPECT_GT(std::ranges::count_if(pixels,
                                    [](uint32_t pixel) { return (pixel & White) != White && (pixel & White) != Blue; }),
              100);
}

TEST_F(Painting, FillsRunFromTheLeftFromTheBottomAndClockwiseFromTheTop)
{
    // Whether the top right, bottom right, bottom left and top left quarters are painted.
    const std::tuple<const char*, float, std::array<bool, 4>> cases[] = {
        {"Horizontal", 0.5f, {false, false, true, true}}, {"Vertical", 0.5f, {false, true, true, false}},
        {"Radial", 0.25f, {true, false, false, false}},   {"Radial", 0.75f, {true, true, true, false}},
        {"Radial", 0, {false, false, false, false}},
    };
    for (const auto& [mode, amount, painted] : cases) {
        for (const char* sprite : {"", "icon:square-fill"}) {
            SceneObject& root = Show(fmt::format(
                R"(<object width="80" height="80"><SpriteRenderer Color="#FF0000" Sprite="{}" Fill="{}" FillAmount="{}"/></object>)",
                sprite, mode, amount));
            // Each point lies in the middle of its quarter, well away from the edges of the fill.
            EXPECT_EQ((std::array{At(20, 20) == Red, At(20, -20) == Red, At(-20, -20) == Red, At(-20, 20) == Red}),
                      painted)
                << mode << ' ' << amount << ' ' << sprite;
            // Otherwise the next fill would be painted over this one, and its empty quarters would
            // still show red.
            root.DestroyNow();
        }
    }
}

TEST_F(Painting, AMaterialTintsAndCastsAShadowAndAGroupFades)
{
    SceneObject& root = Show(R"(
        <object name="Card" width="60" height="30">
          <CanvasGroup/>
          <SpriteRenderer Color="#FFFF00" Radius="4">
            <Material ShadowColor="#000000" ShadowOffset="0 -10" ShadowBlur="4"><Colors _Color="#00FFFF"/></Material>
          </SpriteRenderer>
        </object>)");
    // Yellow times the material's cyan leaves green alone.
    EXPECT_EQ(At(0, 0), Green);
    EXPECT_EQ(At(0, 16), White);
    // The card ends at -15, and its shadow, moved down by 10, reaches to -25. Here the shadow is
    // seen at full strength.
    EXPECT_EQ(At(0, -17), 0);
    // These two pixels lie on either side of the shadow's edge, so a blur that is even about it
    // gives shares that add up to one whole.
    EXPECT_NEAR((At(0, -25) & Blue) + (At(0, -26) & Blue), 255, 3);
    EXPECT_EQ(At(0, -33), White);

    root.Find("Card")->Get<CanvasGroup>()->SetAlpha(0.5f);
    Picture.Update();
    // The shadow does not reach this high, so half of white's 255 shows through the card.
    EXPECT_NEAR(At(0, 14) & Blue, 128, 2);
}

TEST_F(Painting, ADigitStandsInTheMiddleOfItsRectangleInItsTaggedColour)
{
    Show(R"(<object width="100" height="100"><WorldLabel Size="60" Text="&lt;COLOR=#ff0000>8&lt;/COLOR>"/></object>)");

    Rect ink;
    for (int y = -50; y < 50; ++y) {
        for (int x = -50; x < 50; ++x) {
            // Only full red counts, which leaves out the smoothed rim and explains the tolerance
            // of a pixel.
            if (At(x, y) == Red)
                ink = ink.Union({static_cast<float>(x), static_cast<float>(y), 1, 1});
        }
    }
    EXPECT_NEAR(ink.height, 43, 1);
    EXPECT_NEAR(ink.Center().x, 0, 1);
    EXPECT_NEAR(ink.Center().y, 0, 1);
}

TEST_F(Painting, ASavedPictureDecodesAsASpriteAndOtherBytesDoNot)
{
    SceneObject& root = Show(R"(<object y="25" width="100" height="50"><SpriteRenderer Color="#FF0000"/></object>)");
    const std::filesystem::path file = Device.Temp.Path / "shot.png";
    Picture.SavePng(file);
    const std::string bytes = ReadFile(file);

    auto& shown = *root.GetInChildren<SpriteRenderer>();
    shown.SetSprite(Sprite::Decode(bytes));
    shown.SetColor({1, 1, 0});
    Picture.Update();
    // The saved picture is red above and white below. As a square it keeps its shape in a
    // rectangle of 100 by 50 and covers only the middle 50. The yellow tint leaves red as it is
    // and turns white yellow, and at -40 the background shows.
    EXPECT_EQ(At(0, 40), Red);
    EXPECT_EQ(At(0, 10), 0xFFFF00);
    EXPECT_EQ(At(-40, 40), White);

    // A picture that is cut short has to be refused as a whole.
    EXPECT_FALSE(Sprite::Decode(bytes.substr(0, 60)));
    EXPECT_FALSE(Sprite::Decode("<svg/>"));
    EXPECT_FALSE(Sprite::TryLoad("icon:../content/notifications/board"));
    EXPECT_THROW(Sprite::Load("art/absent"), ContentError);
    EXPECT_THROW(Picture.SavePng(Device.Temp.Path / "absent/shot.png"), std::runtime_error);
}

} // namespace
