// The backgrounds of the game scene, which let the finish clip play out before they change, and its confetti.

#include "engine/assets/template.h"
#include "engine/render/display.h"
#include "foundation/essentials/animation_helper.h"
#include "game/scene/game_scene_elements.h"
#include "support/canvas_test.h"
#include "support/scene_test.h"

#include <map>

namespace Brevanto::Sudoku {
namespace {

// Checks how the home and game backgrounds take turns, and that the confetti cleans up after
// itself. ControlBackground switches between the two, but after FinishGameBackground has started
// the clip, the game's background stays until the clip ends, even though home is already on. The
// tests therefore measure time from the clip's own length and look shortly before and after its
// end. The confetti test follows the pieces frame by frame until they have gone.
class SceneElements : public SceneTest {
protected:
    SceneElements()
        : Scene_(Template::Parse(R"(<object name="Scene">
            <GameSceneElements HomeBackground="@Home" GameBackground="@Game"/>
            <object name="Home"/>
            <object name="Game" active="false">
              <use template="widgets/confetti"/>
            </object>
          </object>)")
                     .Instantiate<GameSceneElements>())
    {
        RunFrames(1);
    }

    GameSceneElements& Scene_;
    // The references below are initialised in the order of their declaration, so Scene_ must stay
    // above them, and Game_ above Clip_.
    SceneObject& Home_ = *Scene_.Object().FindDescendant("Home");
    SceneObject& Game_ = *Scene_.Object().FindDescendant("Game");
    // The confetti has to remain the first child of Game for this lookup to find its helper.
    const Quorrel::AnimationHelper& Clip_ = *Game_.Child(0).Get<Quorrel::AnimationHelper>();
};

TEST_F(SceneElements, HomeWaitsForTheFinishClipAndALaterChangeOverrulesIt)
{
    Scene_.ControlBackground(false);
    EXPECT_TRUE(Game_.IsActiveSelf());
    EXPECT_FALSE(Home_.IsActiveSelf());

    Scene_.FinishGameBackground();
    const float length = Clip_.GetCurrentClipLength();
    // The steps below count back 0.2 seconds from the end, which needs a clip clearly longer than
    // that.
    ASSERT_GT(length, 0.5f);
    Scene_.ControlBackground(true);
    EXPECT_TRUE(Home_.IsActiveSelf());
    RunSeconds(length - 0.2f);
    EXPECT_TRUE(Game_.IsActiveSelf());
    // From 0.2 seconds before the end of the clip to 0.2 seconds after it.
    RunSeconds(0.4f);
    EXPECT_FALSE(Game_.IsActiveSelf());

    // Leaving for home late in the clip, and starting a game once it has ended: the new game keeps its background.
    Scene_.ControlBackground(false);
    Scene_.FinishGameBackground();
    RunSeconds(length - 0.2f);
    Scene_.ControlBackground(true);
    RunSeconds(0.4f);
    Scene_.ControlBackground(false);
    EXPECT_TRUE(Game_.IsActiveSelf() && !Home_.IsActiveSelf());
    // A further full clip length gives a leftover request to hide the game's background the time
    // to strike, if the new game had failed to cancel it.
    RunSeconds(length);
    EXPECT_TRUE(Game_.IsActiveSelf());
}

TEST_F(SceneElements, WithoutAClipTheBackgroundsChangeAtOnce)
{
    Scene_.ControlBackground(false);
    // No finish clip was started, so there is nothing to wait for.
    Scene_.ControlBackground(true);
    EXPECT_FALSE(Game_.IsActiveSelf());

    // This child carries the AnimationHelper, so the finish has to cope with having no clip at
    // all.
    Game_.Child(0).Destroy();
    RunFrames(1);
    Scene_.FinishGameBackground();
    Scene_.ControlBackground(false);
    EXPECT_TRUE(Game_.IsActiveSelf());
}

class Confetti : public CanvasTest {};

TEST_F(Confetti, FallsOutOfSightAndThenLeavesNothingToDraw)
{
    // On the taller display the pieces have 300 more to fall, so a fall measured for one height
    // only would end in sight.
    for (const float height : {960.f, 1260.f}) {
        Display::Current().Resize({540, height});
        Show(R"(<use template="widgets/confetti"/>)");
        Named("Confetti").Get<Quorrel::AnimationHelper>()->PlayClip(0);
        const SceneObject& burst = Named("Burst");

        // Where each piece was last seen.
        std::map<const SceneObject*, Rect> lastSeen;
        // Six seconds at 60 frames each.
        for (int frame = 0; frame < 6 * 60; ++frame) {
            RunFrames(1);
            for (const SceneObject* piece : burst.Children()) {
                // Only active pieces are recorded, so the entry left at the end is the place where
                // a piece was when it vanished.
                if (piece->IsActiveInHierarchy())
                    lastSeen[piece] = piece->Place().ScreenRect();
            }
        }
        // A piece that was never shown has no entry, and the loop below would pass over it in
        // silence.
        ASSERT_EQ(lastSeen.size(), burst.ChildCount());
        // Screen coordinates grow upwards from the bottom edge, so a negative top means that the
        // whole piece is below the display.
        for (const auto& [piece, place] : lastSeen)
            EXPECT_LT(place.Max().y, 0) << piece->Name << " was last seen on a display " << height << " high";
        EXPECT_FALSE(burst.IsActiveSelf());
        EXPECT_TRUE(RestsAfter(0));
    }
}

} // namespace
} // namespace Brevanto::Sudoku
