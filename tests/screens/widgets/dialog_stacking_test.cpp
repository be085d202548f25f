// Dialogs that lie on one another: one veil over the screen below them, and only the top card.

#include "engine/render/canvas.h"
#include "platform/common/framebuffer.h"
#include "support/canvas_test.h"

namespace Brevanto::Sudoku::UI {
namespace {

class DialogStacking : public CanvasTest {
protected:
    /// A screen that fills the display, and a tall dialog over it whose veil is `veil`. The short one comes later.
    void ShowDialogs(std::string_view veil)
    {
        Show(fmt::format(R"(<object name="Screens" stretch="both">
              <use template="widgets/screen" name="Below"><use template="widgets/shape" stretch="both"/></use>
              <use template="widgets/dialog" name="Lower" veil="{}"><object height="400"/></use>
              <use template="widgets/dialog" name="Upper" active="false"><object height="60"/></use>
            </object>)",
                         veil));
        RunSeconds(0.5);
    }

    /// As the screen manager hides a screen that has gone.
    void Hide(std::string_view screen) { The<Canvas>(screen).SetEnabled(false); }

    uint32_t Pixel(Vec2 point)
    {
        Picture.Update();
        return Picture.PixelAt(static_cast<int>(point.x), static_cast<int>(point.y));
    }

    /// From the top left. Outside both cards; within the lower card only; within both.
    static constexpr Vec2 Corner{10, 10};
    static constexpr Vec2 LowerCardOnly{270, 300};
    static constexpr Vec2 BothCards{270, 480};

    Platform::Framebuffer Picture;
};

TEST_F(DialogStacking, TheCoveredCardGoesAndComesBackWholeUnderOneVeil)
{
    ShowDialogs("scrim");
    const uint32_t dimmed = Pixel(Corner);
    const uint32_t card = Pixel(LowerCardOnly);
    ASSERT_NE(dimmed, card);

    Named("Upper").SetActive(true);
    RunFrames(1);
    EXPECT_EQ(Pixel(Corner), dimmed);
    EXPECT_EQ(Pixel(LowerCardOnly), dimmed) << "Nothing of the covered card shows";
    EXPECT_EQ(Pixel(BothCards), card);
    EXPECT_FALSE(Named("Lower").FindDescendant("Body")->IsActiveInHierarchy()) << "Its buttons are gone too";

    // While the upper one fades away the lower stays covered, and then its card comes back.
    RunSeconds(0.5);
    Hide("Upper");
    RunFrames(1);
    EXPECT_EQ(Pixel(LowerCardOnly), dimmed);
    EXPECT_TRUE(RestsAfter(0.3f));
    EXPECT_EQ(Pixel(Corner), dimmed);
    EXPECT_EQ(Pixel(LowerCardOnly), card);

    // The veil of a dialog that has gone comes back with its next showing, alone.
    Hide("Lower");
    The<Canvas>("Upper").SetEnabled(true);
    RunFrames(1);
    EXPECT_EQ(Pixel(Corner), dimmed);
}

TEST_F(DialogStacking, OverOneThatDimsNothingTheUpperDimsItself)
{
    ShowDialogs("clear");
    const uint32_t bare = Pixel(Corner);
    Named("Upper").SetActive(true);
    RunSeconds(0.5);
    EXPECT_NE(Pixel(Corner), bare);
    EXPECT_EQ(Pixel(LowerCardOnly), Pixel(Corner));
}

} // namespace
} // namespace Brevanto::Sudoku::UI
