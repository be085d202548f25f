// The day cells and the month trophy of the daily calendar.

#include "engine/motion/animator.h"
#include "screens/daily/calendar_cell_aggregate.h"
#include "screens/daily/calendar_trophy.h"
#include "support/canvas_test.h"

namespace Brevanto::Sudoku::UI {
namespace {

using CalendarParts = CanvasTest;

// Builds the month trophy and a day cell from their templates, drives them through their update
// calls and runs simulated time to look at them both midway and at rest. The trophy shows its
// progress through a text, a fill and an animator value, while the cell swaps one face for another
// by clips. Both tests also cover the calls that must not start anything.
TEST_F(CalendarParts, ATrophyFillsOnlyWhenEveryDayIsSolved)
{
    Show(
        R"(<object name="Banner" width="300" height="300"><use template="screens/daily/month_trophy" month="9"/></object>)");
    CalendarTrophy& trophy = The<CalendarTrophy>("Month");
    const Animator& animator = The<Animator>("Month");

    trophy.UpdateText(29, 30);
    RunSeconds(0.5f);
    EXPECT_EQ(trophy.CompletionText->Text(), " 29 / 30");
    EXPECT_EQ(trophy.ProgressionFill->FillAmount(), 0) << "the fill counts whole months";
    EXPECT_EQ(animator.GetFloat("State"), 0);

    trophy.UpdateText(30, 30);
    EXPECT_EQ(trophy.ProgressionFill->FillAmount(), 1);
    RunSeconds(0.1f);
    // The value is eased, not set: partly there after 0.1 seconds and exactly 1 by 0.3 seconds.
    EXPECT_GT(animator.GetFloat("State"), 0);
    EXPECT_LT(animator.GetFloat("State"), 1);
    RunSeconds(0.2f);
    EXPECT_EQ(animator.GetFloat("State"), 1);

    // Zero of zero is not a finished month although the two numbers are equal, and the value falls
    // back without any time being run.
    trophy.UpdateText(0, 0);
    EXPECT_EQ(animator.GetFloat("State"), 0);
    trophy.UpdateAnimator(true);
    EXPECT_TRUE(animator.GetBool("Locked"));
}

TEST_F(CalendarParts, ADayCellSwitchesFacesOnlyWhenItsStateChanges)
{
    Show(R"(<object name="Slot" width="60" height="60"><use template="screens/daily/open_day"/></object>)");
    auto& cell = The<CalendarCellAggregate>("Day");
    int taps = 0;
    cell.Initialize([&taps] { ++taps; }, 5, 0.5f);
    // The first argument picks the face, false for the available one and true for the current one.
    // The second, when true, skips the clip.
    cell.SetState(false, true);
    RunFrames(1);
    EXPECT_EQ(cell.Day(), 5);
    EXPECT_TRUE(cell.AvailableState->Object().IsActiveSelf());
    EXPECT_FALSE(cell.CurrentState->Object().IsActiveSelf()) << "drawn at once, without the clip";

    cell.SetState(true, false);
    RunFrames(1);
    EXPECT_TRUE(cell.AvailableState->Object().IsActiveSelf()) << "the available face is still leaving";
    EXPECT_TRUE(cell.CurrentState->Object().IsActiveSelf());
    RunSeconds(1);
    EXPECT_FALSE(cell.AvailableState->Object().IsActiveSelf());

    // Asking again for the face it shows starts nothing.
    cell.AvailableState->Object().SetActive(true);
    // The available face was switched on by hand as a probe: if this repeated request started the
    // change again, the face would be hidden once more.
    cell.SetState(true, false);
    RunSeconds(1);
    EXPECT_TRUE(cell.AvailableState->Object().IsActiveSelf());

    // Both faces are active at this point, so a tap that reached each of them separately would be
    // counted twice.
    Tap(Named("Slot"));
    RunSeconds(0.5f);
    EXPECT_EQ(taps, 1) << "the cell and its faces share one action";
}

} // namespace
} // namespace Brevanto::Sudoku::UI
