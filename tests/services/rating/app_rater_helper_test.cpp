// The rule for asking for a rating.

#include "../services_test.h"
#include "services/rating/app_rater_helper.h"

namespace Brevanto::Sudoku::AppRaterHelper {
namespace {

struct RatingRule : ServicesTest {
    // Two wins are the least here, so the calls below are refused at 1 and granted at 2.
    RatingRule() { Store->Configuration.AppRaterRequiredVictories = 2; }
};

TEST_F(RatingRule, AsksOnceAfterEnoughWins)
{
    EXPECT_FALSE(TryShowAppRater(1, true, false));
    EXPECT_FALSE(TryShowAppRater(5, false, false));
    // A refusal must leave the flag unset, or it would use up the one request.
    EXPECT_FALSE(Store->Configuration.AppRater_DontShowAgain);

    EXPECT_TRUE(TryShowAppRater(2, true, false));
    EXPECT_TRUE(Store->Configuration.AppRater_DontShowAgain);

    // With the flag cleared, only the memory of the showing above can refuse the next call,
    // although 3 wins are enough.
    Store->Configuration.AppRater_DontShowAgain = false;
    EXPECT_FALSE(ShouldShowAppRater(3, true, false)) << "it was shown in this session";
    EXPECT_TRUE(ShouldShowAppRater(0, false, true)) << "testing waives the rule";
}

TEST_F(RatingRule, NeverAsksAPlayerWhoWentToTheStore)
{
    OnStoreOpen();
    EXPECT_EQ(Store->Redirects, 1);
    EXPECT_FALSE(ShouldShowAppRater(2, true, false));
}

} // namespace
} // namespace Brevanto::Sudoku::AppRaterHelper
