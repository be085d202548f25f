// The tutorial's pointer: where it puts its arrow and the numbered badge of each step, and how it goes.

#include "engine/render/label.h"
#include "engine/scene/scene_object.h"
#include "foundation/essentials/animation_helper.h"
#include "screens/game/on_boarding_elements.h"
#include "support/canvas_test.h"

#include <fmt/format.h>

namespace Brevanto::Sudoku::UI {
namespace {

// Places the tutorial's arrow and step badge over a small overlay and checks position, rotation,
// number and clips. The pointer is first aimed at a point on the screen, then moved to an object,
// and at last hidden with a callback that must wait for the leaving clips. Positions are compared
// in the overlay's own units, so OnScreen converts a local point before it is handed over.
class TutorialPointer : public CanvasTest {
protected:
    OnBoardingElements& MakePointer(bool useBadge)
    {
        // The badge starts at (7, 7) with the text "?", which the test without a badge reads back
        // to prove that nothing wrote to it.
        Show(fmt::format(R"(<object name="Overlay" stretch="both">
              <OnBoardingElements PositionOffset="100" Arrow="@Arrow" ArrowAnimation="@Arrow" UseBadge="{}"
                                  Badge="@Badge" BadgeAnimation="@Badge" BadgeNumber="@Number"/>
              <object name="Arrow">
                <AnimationHelper AnimationClips="screens/game/clips#Nudge screens/game/clips#Retreat"/>
                <object name="Disc"/>
              </object>
              <object name="Badge" x="7" y="7">
                <AnimationHelper AnimationClips="screens/game/clips#Pop screens/game/clips#Shrink"/>
                <object name="Number"><Label Text="?"/></object>
              </object>
            </object>
            <object name="Key" x="-30" y="-300" width="56" height="80"/>)",
                         useBadge));
        return The<OnBoardingElements>("Overlay");
    }

    Vec2 OnScreen(Vec2 local) const { return Named("Overlay").Place().LocalToScreen().Map(local); }
    const Placement& Arrow() const { return Named("Arrow").Place(); }
    const Placement& Badge() const { return Named("Badge").Place(); }
    std::string Number() const { return The<Label>("Number").Text(); }
};

TEST_F(TutorialPointer, PointsUpAtTheCellAndThenDownAtTheKey)
{
    OnBoardingElements& pointer = MakePointer(true);
    pointer.PositionElements(OnScreen({10, 20}), 1);
    // The arrow lies the PositionOffset of 100 below the target, 20 - 100 = -80, and is turned to
    // point up at it.
    EXPECT_EQ(Arrow().Position(), Vec2(10, -80));
    EXPECT_EQ(Arrow().Rotation().z, 90);
    // That is 200 to the left of the target and 200 above it, away from the arrow below.
    EXPECT_EQ(Badge().Position(), Vec2(-190, 220));
    EXPECT_EQ(Number(), "1");

    RunSeconds(0.7f);
    const auto& loop = *Named("Arrow").Get<Quorrel::AnimationHelper>();
    // The arrow must have left its first clip by now; otherwise the 0 expected after the move
    // would not prove that the clips start over.
    ASSERT_EQ(loop.Index, 1);
    const Rect key = Named("Key").Place().ScreenRect();
    pointer.RepositionElements(&Named("Key"), 2);
    RunFrames(1);
    EXPECT_EQ(loop.Index, 0);
    const Rect arrow = Named("Arrow").Place().ScreenRect();
    // The object's centre is compared on the screen, since key and arrow have different parents.
    // Half a pixel is allowed for the conversions.
    EXPECT_NEAR(arrow.Center().x, key.Center().x, 0.5f);
    EXPECT_EQ(Arrow().Rotation().z, -90);
    // For a target that is pointed at from above, the badge goes beside the arrow instead of
    // having a place relative to the target.
    EXPECT_EQ(Badge().Position(), Arrow().Position() + Vec2(-100, 100));
    EXPECT_EQ(Number(), "2");

    bool finished = false;
    pointer.HideElements([&] { finished = true; });
    // The callback must come between 0.3 and 0.6 seconds: not at the call itself, but once the
    // elements have gone.
    RunSeconds(0.3f);
    EXPECT_FALSE(finished);
    RunSeconds(0.3f);
    EXPECT_TRUE(finished);
}

TEST_F(TutorialPointer, WithoutItsBadgeOnlyTheArrowMoves)
{
    OnBoardingElements& pointer = MakePointer(false);
    EXPECT_FALSE(Named("Badge").IsActiveSelf());
    pointer.PositionElements(OnScreen({10, 20}), 1);
    EXPECT_EQ(Arrow().Position(), Vec2(10, -80));
    // Still the values from the markup, so neither the position nor the number was touched.
    EXPECT_EQ(Badge().Position(), Vec2(7, 7));
    EXPECT_EQ(Number(), "?");
}

} // namespace
} // namespace Brevanto::Sudoku::UI
