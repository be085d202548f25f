// The home screen and the difficulty window.

#include "engine/data/ticks.h"
#include "play/game_player.h"

#include <gmock/gmock.h>

namespace {

using testing::Contains;
using testing::ElementsAre;

TEST(Home, ACollectedGiftCountsDownToMidnight)
{
    GamePlayer player({"--now", "2025-03-07T10:15:00"});
    player.Return();
    const Ticks midnight = Ticks::FromDate(2025, 3, 8);
    player.PutRecord("config_data", Json::Object({{"_DailyGiftCollected", true}, {"_DailyTimer", midnight.Count}}));
    player.ReachHome();
    // From 10:15 to midnight are 13 hours and 45 minutes. The run has used up a little time by now
    // and the minutes are rounded down, which leaves 13:44.
    EXPECT_EQ(player.TextOf("DailyGiftTimer"), "13:44");
    EXPECT_FALSE(player.Find("DailyGiftButton").value().Tappable);

    player.Send("clock", {{"now", "2025-03-07T23:59:30"}});
    // Half a second leaves 29.5, shown as 29s. The further 30 then pass midnight, when the gift
    // can be collected again.
    player.Wait(0.5);
    EXPECT_EQ(player.TextOf("DailyGiftTimer"), "29s");
    player.Wait(30);
    EXPECT_FALSE(player.Find("DailyGiftTimer"));
    EXPECT_TRUE(player.Find("DailyGiftButton").value().Tappable);
}

TEST(Home, TheDifficultyWindowClosesOnceAndEverythingComesToRest)
{
    GamePlayer player({}, Player::Painting::EveryFrame);
    player.ReachHome();
    player.Press("NewGameButton");
    player.Wait(1);
    EXPECT_FALSE(player.Find("Slogan"));

    // The position is taken while the window is open and tapped twice without a wait, so that the
    // second tap comes when the window is already closing. It must neither close another screen
    // nor open anything below.
    const Vec2 close = player.Find("CloseButton").value().Bounds.Center();
    player.TapAt(close);
    player.TapAt(close);
    player.Wait(1);
    EXPECT_THAT(player.Screens(), ElementsAre(Screen::Home));
    EXPECT_TRUE(player.Find("NewGameButton").value().Tappable);

    player.Send("frames");
    player.Wait(2);
    EXPECT_EQ(player.Send("frames")["painted"], 0);
}

TEST(Home, ItsCardsContinueTheGamesInProgress)
{
    GamePlayer player;
    player.StartGame("Easy");
    // A wrong digit makes this board differ from the untouched puzzle, so the comparison after the
    // restart also proves that moves were kept.
    player.MakeMistakes(1);
    const GamePlayer::Digits random = player.Board();
    player.Wait(62);
    player.LeaveGame();
    // The 62 seconds give 1:02, and the moves before may add up to two.
    EXPECT_THAT(player.TextOf("ContinueGameText"), testing::MatchesRegex("EASY 1:0[2-4]"));

    EXPECT_EQ(player.TextOf("DailyChallengeButton"), "Play");
    player.Press("DailyChallengeButton");
    player.MakeMistakes(1);
    const GamePlayer::Digits daily = player.Board();

    player.Restart();
    EXPECT_EQ(player.TextOf("DailyChallengeButton"), "Continue");
    for (const auto& [button, board] : {std::pair{"DailyChallengeButton", daily}, {"ContinueGameButton", random}}) {
        player.Press(button);
        player.WaitForBoard();
        EXPECT_EQ(player.Board(), board) << button;
        player.LeaveGame();
    }
}

TEST(Home, AllOfItFollowsAChangeOfLanguage)
{
    GamePlayer player;
    player.StartGame("Easy");
    player.WaitForBoard();
    player.LeaveGame();
    player.Press("SettingsButton");
    player.Press("LanguageButton");
    player.Wait(1);
    player.TapText("Deutsch");
    while (player.Screens().size() > 1) {
        player.Press("CloseButton");
        // The page needs time to go, or it would be counted again and one press too many would
        // look for a close button on the home screen.
        player.Wait(0.5);
    }
    EXPECT_EQ(player.TextOf("CardDateText"), "7. März");
    EXPECT_EQ(player.TextOf("NewGameButton"), "Neues Spiel");
    EXPECT_THAT(player.TextOf("ContinueGameText"), testing::StartsWith("LEICHT "));
}

TEST(Home, ReplacingAGameResignsThatGameWhicheverWasPlayedLast)
{
    GamePlayer player;
    player.StartGame("Easy");
    player.WaitForBoard();
    player.LeaveGame();
    player.Press("DailyChallengeButton");
    player.WaitForBoard();
    player.LeaveGame();

    player.Press("NewGameButton");
    player.Press("VeryEasyButton");
    player.Choose("CANCEL");
    player.WaitForScreen(Screen::Difficulty);
    EXPECT_EQ(player.Counter("_TotalGames"), 0);

    player.Press("VeryEasyButton");
    // Drops the events so far, so that the loss counted below can only come from the answer that
    // follows.
    player.Events();
    player.Choose("YES");
    player.WaitForBoard();
    EXPECT_THAT(player.Screens(), ElementsAre(Screen::Game));
    EXPECT_EQ(player.TextOf("DifficultyText"), "Very Easy");
    // The lost game is the Easy one that is replaced, although the daily game was played after it
    // and the new one is Very Easy.
    const auto isTheLoss = [](const Json& event) {
        return event["name"] == "Random_Puzzle_Lost" && event["params"]["difficulty"] == "Easy";
    };
    EXPECT_THAT(player.Events("analytics"), Contains(testing::Truly(isTheLoss)).Times(1));
    EXPECT_EQ(player.Counter("_TotalLosesRandom"), 1);
    EXPECT_EQ(player.Counter("_TotalLosesDaily"), 0);

    // After a relaunch no game has been played yet.
    player.Restart();
    player.Press("NewGameButton");
    player.Press("VeryEasyButton");
    player.Choose("YES");
    player.WaitForBoard();
    // The first loss was saved before the relaunch, and the replaced Very Easy game adds the
    // second.
    EXPECT_EQ(player.Counter("_TotalLosesRandom"), 2);
}

} // namespace
