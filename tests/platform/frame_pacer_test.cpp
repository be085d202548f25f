// When the window runs its next frame, and when it rests.

#include "platform/desktop/frame_pacer.h"

#include <gtest/gtest.h>

namespace {

// Feeds one pacer made-up times in seconds, so that nothing here waits.
TEST(FramePacer, RestsBetweenTheTicksOfAClockButNotDuringMotionOrAfterInput)
{
    constexpr double frame = 1.0 / 60;
    Platform::FramePacer pacer;

    pacer.NoteFrame(10, true);
    EXPECT_FALSE(pacer.IsResting(10));
    EXPECT_TRUE(pacer.IsResting(10 + frame));

    // Two frames a sixtieth of a second apart count as motion, which still holds off the rest at
    // 11.3 but no longer at 12.
    pacer.NoteFrame(11, true);
    pacer.NoteFrame(11 + frame, true);
    EXPECT_FALSE(pacer.IsResting(11.3));
    EXPECT_TRUE(pacer.IsResting(12));

    pacer.NoteActivity(13);
    pacer.NoteFrame(13, true);
    EXPECT_FALSE(pacer.IsResting(13.5));
    EXPECT_LT(pacer.LongestRest(15), pacer.LongestRest(60));
}

} // namespace
