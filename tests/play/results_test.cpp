// How games end, what they pay, and the offers made on the way.

#include "play/game_player.h"

#include <gmock/gmock.h>

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsSupersetOf;
using testing::Not;

/// Answers what it said.
std::string WatchToast(GamePlayer& player)
{
    // The text has to be read while the toast is up. Waiting for it to leave the front afterwards
    // means that callers find the screens beneath without it.
    const std::string text = player.TextOf("Toast");
    player.WaitUntil("the toast to go", [&] { return player.Screens().front() != Screen::Toast; });
    return text;
}

/// Ads are asked for as the game starts, so this comes before the first frame.
void FillRewardedAds(GamePlayer& player)
{
    player.Send("ads", {{"rewarded", true}});
}

// Three mistakes are the limit these games start with. The defeat dialog is left open for the
// caller to answer.
void Lose(GamePlayer& player)
{
    player.MakeMistakes(3);
    player.WaitForScreen(Screen::Message);
}

// Remote values that settle which mission comes: odds of 100 give the one without mistakes, odds
// of 0 the timed one. The missions travel as a JSON text inside a single value. The high number of
// required wins keeps the rating screen from coming between a win and its toast.
Json::Members MissionsWithOdds(int noErrorsOdds, bool closeButton)
{
    const Json missions = Json::Object({{"is_available", true},
                                        {"hints_per_completed_mission", 4},
                                        {"no_error_mission_odds", noErrorsOdds},
                                        {"use_close_button", closeButton}});
    return {{"r_missions", missions.Dump()}, {"r_apprater_requiredwins", "99"}};
}

TEST(Win, ARandomGamePaysAHintAndOffersAnotherOfItsLevel)
{
    GamePlayer player;
    player.StartGame();
    player.WaitForBoard();
    const GamePlayer::Digits first = player.Solution();
    player.Win();
    player.WaitUntil("the way home to show", [&] { return player.Find("Others/HomeButton").has_value(); });
    // Tapped by its position the moment it shows, while the reward is still to come, to find out
    // whether it leads home too early.
    player.TapAt(player.Find("Others/HomeButton")->Bounds.Center());
    EXPECT_EQ(WatchToast(player), "+1 hint") << "Nothing leaves the screen before the reward is shown";
    EXPECT_THAT(player.Screens(), ElementsAre(Screen::Finish));
    EXPECT_EQ(player.TextOf("NewGameExtraText"), "Very Easy");
    EXPECT_EQ(player.Hints(), 4);
    EXPECT_THAT(player.Analytics(), Contains("Random_Puzzle_Solved").Times(1));
    EXPECT_EQ(player.Counter("_TotalWinsRandom"), 1);

    player.Press("StatisticsButton");
    player.Wait(0.5);
    // The screens are listed from the front, so the statistics lie over the finish.
    EXPECT_THAT(player.Screens(), ElementsAre("UIStatisticsScreen", Screen::Finish));
    player.Press("CloseButton");
    player.Press("NewGameButton");
    player.WaitForBoard();
    EXPECT_THAT(player.Screens(), ElementsAre(Screen::Game));
    EXPECT_EQ(player.TextOf("DifficultyText"), "Very Easy");
    EXPECT_NE(player.Solution(), first);
}

TEST(Win, TheCelebrationComesToRest)
{
    GamePlayer player({}, Player::Painting::EveryFrame);
    player.StartGame();
    player.Win();
    player.Wait(6);
    // The answer to this first call is ignored: it starts the count afresh, so the second call
    // reports just the two quiet seconds between them.
    player.Send("frames");
    player.Wait(2);
    EXPECT_EQ(player.Send("frames")["painted"], 0);
}

TEST(Win, ADailyChallengeLeadsOnToTheDayBefore)
{
    GamePlayer player({"--now", "2025-03-01T10:00:00"});
    player.ReachHome();
    EXPECT_EQ(player.TextOf("CardText"), "Daily Challenge");
    player.Press("DailyChallengeButton");
    player.Win();
    EXPECT_EQ(WatchToast(player), "+1 hint");
    // The clock stands at 1 March, so the day before lies in another month, and 2025 has no 29
    // February.
    EXPECT_EQ(player.TextOf("NewGameExtraText"), "DAILY 28/02/2025");
    EXPECT_EQ(player.Counter("_TotalWinsDaily"), 1);

    player.LeaveGame();
    EXPECT_THAT(player.Screens(), ElementsAre(Screen::Home));
    EXPECT_TRUE(player.Look()["board"].IsNull());
    EXPECT_EQ(player.TextOf("CardDateText"), "28 February");
    EXPECT_FALSE(player.Find("CardText"));
}

TEST(Win, TheSecondAsksForARatingAndLaterOnesShowAnAd)
{
    GamePlayer player;
    // The player comes with no hints and one win, which makes the next win the second and the one
    // after it the third, as the analytics show.
    player.Return(0, 1);
    player.Send("ads", {{"interstitial", true}});
    player.StartGame();
    player.Win();
    player.WaitForScreen(Screen::RateUs);
    player.Wait(0.5);
    player.Press("CloseButton");
    player.WaitForScreen(Screen::Finish);
    // The win that brought the rating screen shows no ad, even though one was ready.
    EXPECT_THAT(player.Analytics(), Not(Contains("Interstitial_Success")));

    player.Press("NewGameButton");
    player.Win();
    WatchToast(player);
    player.Wait(2);
    EXPECT_THAT(player.Screens(), ElementsAre(Screen::Finish));
    EXPECT_THAT(player.Analytics(), IsSupersetOf({"Completed_3_victories", "Interstitial_Success"}));
    player.LeaveGame();
    EXPECT_FALSE(player.Find("ContinueGameButton"));
}

TEST(Win, RemoteRulesCanDenyTheRewardToAGameThatUsedAHint)
{
    GamePlayer player;
    player.UseRemoteValues({{"r_default_reward_if_used_hints", "false"}});
    player.StartGame();
    player.WaitForBoard();
    player.TapCell(player.EmptyCells().front());
    player.Press("Hints");
    // One of the three hints has been spent, which is what the remote rule looks at.
    player.WaitUntil("the hint", [&] { return player.Hints() == 2; });
    player.Win();
    player.Wait(1);
    EXPECT_THAT(player.Screens(), ElementsAre(Screen::Finish));
    EXPECT_EQ(player.Hints(), 2);
    // The finish holds the player until a reward has been shown. With no reward to show, the way
    // home must still open.
    player.LeaveGame();
}

TEST(Mission, OneWithoutMistakesPaysItsBonusAndIsLoggedAsItsKind)
{
    GamePlayer player;
    player.UseRemoteValues(MissionsWithOdds(100, false));
    player.StartGame("Easy");
    player.WaitForScreen(Screen::Mission);
    EXPECT_EQ(player.TextOf("MissionText"), player.Text("MISSION_02"));
    EXPECT_EQ(player.TextOf("MissionRewardText"), "Bonus hints: +4");
    EXPECT_FALSE(player.Find("CloseButtonContainer/CloseButton"));
    player.Wait(0.5);
    player.Press("PlayButton");

    player.Win();
    // The five are the usual hint for a win and the bonus of four. With the three held at the
    // start that makes eight.
    EXPECT_EQ(WatchToast(player), "Mission complete! Hints: +5");
    EXPECT_EQ(player.Hints(), 8);
    const std::vector<std::string> analytics = player.Analytics();
    EXPECT_THAT(analytics, IsSupersetOf({"Mission_No_Errors_Started", "Random_Puzzle_Solved_With_Mission",
                                         "Mission_No_Errors_Completed"}));
    EXPECT_THAT(analytics, Not(Contains("Mission_Timed_Completed")));
}

TEST(Mission, ATimedOneThatRunsOverPaysNoBonus)
{
    GamePlayer player;
    player.UseRemoteValues(MissionsWithOdds(0, true));
    player.StartGame("Easy");
    player.WaitForScreen(Screen::Mission);
    const std::string goal = player.TextOf("MissionText");
    ASSERT_THAT(goal, testing::MatchesRegex(".* under [1-9][0-9]* min"));
    EXPECT_FALSE(player.Find("PlayButton"));
    player.Wait(0.5);
    player.Press("CloseButtonContainer/CloseButton");

    // Takes the minutes out of the goal and goes 0.6 of a minute past them: "under 8 min" gives (8
    // + 0.6) * 60, or 516 seconds. stoi stops at the space after the number.
    player.Wait((std::stoi(goal.substr(goal.find_first_of("123456789"))) + 0.6) * 60);
    player.Win();
    EXPECT_EQ(WatchToast(player), "+1 hint");
    EXPECT_THAT(player.Analytics(), Contains("Random_Puzzle_Solved_Failed_Mission"));
}

TEST(Defeat, WithNoAdToWatchTheWayOnIsARestart)
{
    GamePlayer player;
    player.StartGame();
    player.WaitForBoard();
    const GamePlayer::Digits givens = player.Board();
    Lose(player);
    EXPECT_THAT(player.TextOf("_MessageText"), HasSubstr("number 3"));

    player.Choose("SECOND_CHANCE");
    player.Wait(0.5);
    // No ad was made available, so a second message opens over the defeat dialog. It has to be
    // closed before the restart can be chosen.
    EXPECT_THAT(player.Screens(), ElementsAre(Screen::Message, Screen::Message, Screen::Game));
    EXPECT_EQ(player.TextOf("_MessageText"), player.Text("NO_AD_AVAILABLE"));
    EXPECT_FALSE(player.Find("AdButton") || player.Find("OtherButton")) << "Nothing of the covered dialog shows";
    player.Choose("CLOSE");

    player.Choose("RESTART");
    player.WaitForBoard();
    // Waits for the board to match, since the old digits may still be showing when the game screen
    // is back.
    player.WaitUntil("the givens alone", [&] { return player.Board() == givens; });
    EXPECT_THAT(player.TextOf("ErrorsText"), HasSubstr("0/3"));
    EXPECT_EQ(player.Counter("_TotalLosesRandom"), 1);
}

TEST(Defeat, ASecondChanceTakesBackOneMistakeAndCanStillWin)
{
    GamePlayer player;
    FillRewardedAds(player);
    player.StartGame();
    player.WaitForBoard();
    const std::vector<int> open = player.EmptyCells();
    Lose(player);
    // The mistakes went into the first three open cells in order, so open[2] holds the digit that
    // lost the game.
    const int losingDigit = player.Board()[open[2]];
    player.Choose("SECOND_CHANCE");
    player.WaitForBoard();
    player.Wait(2);
    EXPECT_THAT(player.TextOf("ErrorsText"), HasSubstr("2/3"));
    EXPECT_THAT(player.Analytics(), Contains("Ad_Continue_Game"));

    // The move that lost is taken off the board, and can be put back.
    EXPECT_EQ(player.Board()[open[2]], 0);
    EXPECT_NE(player.Board()[open[1]], 0);
    player.Press("Undo");
    EXPECT_EQ(player.Board()[open[2]], losingDigit);
    // Putting the losing digit back by undo does not count it again, so the game goes on at two
    // mistakes.
    EXPECT_THAT(player.TextOf("ErrorsText"), HasSubstr("2/3"));

    player.Win();
    // The same game adds to both counters: the loss stands although a win follows it.
    EXPECT_EQ(player.Counter("_TotalLosesRandom"), 1);
    EXPECT_EQ(player.Counter("_TotalWinsRandom"), 1);
}

// The ad's end is reported by a poll, so whether a tap comes before it depends on when the ad began.
TEST(Defeat, TapsRightAfterTheAdDoNotAnswerAgain)
{
    GamePlayer player;
    FillRewardedAds(player);
    player.StartGame();
    Lose(player);
    // Five rounds put the first tap 0, 3, 6, 9 and 12 frames later, that is up to 0.2 seconds, to
    // meet the ad at different points of its polling.
    for (int frames = 0; frames < 15; frames += 3) {
        player.WaitForScreen(Screen::Message);
        // The next ad is asked for half a minute after the last.
        player.Wait(35);
        // The place is looked up before the short wait, so the search does not shift the moment of
        // the tap.
        const Vec2 button = player.Find("AdButton").value().Bounds.Center();
        player.Wait(frames / 60.0);
        player.TapAt(button);
        player.Wait(0.95);
        for (int tap = 0; tap < 10; ++tap)
            player.TapAt(button);
        player.Wait(2);
        ASSERT_THAT(player.Screens(), ElementsAre(Screen::Game));
        // The second chance left two mistakes, so one more loses again and opens the dialog that
        // the next round waits for.
        player.MakeMistakes(1);
    }
}

TEST(Defeat, CancellingTheAdLeavesTheBoardForHome)
{
    GamePlayer player;
    FillRewardedAds(player);
    player.Send("ads", {{"watch", false}});
    player.StartGame();
    Lose(player);
    player.Choose("SECOND_CHANCE");
    player.WaitForScreen(Screen::Home);
    EXPECT_THAT(player.Screens(), ElementsAre(Screen::Home));
    // Leaving this way ends the game for good: no board is kept and home offers nothing to
    // continue.
    EXPECT_TRUE(player.Look()["board"].IsNull());
    EXPECT_FALSE(player.Find("ContinueGameButton"));

    // A reminder of the lost game has nothing to continue.
    player.Restart({"--notification", "GAME_PROGESS"});
    player.WaitForScreen(Screen::Home);
}

TEST(Offers, ExtraHintsPayTheNumberShownAndTheMissionFollows)
{
    GamePlayer player;
    player.Return(0, 2);
    FillRewardedAds(player);
    player.StartGame("Medium");
    player.WaitForScreen(Screen::Message);
    // The offer made on starting a game pays three hints, while the one made when they run out
    // pays two. The player had none, so the total afterwards is the number shown.
    EXPECT_EQ(player.TextOf("RewardButton/Subtitle"), "+3 hints");
    player.Choose("IAP_WATCH_AD");
    player.WaitForScreen(Screen::Mission);
    EXPECT_EQ(player.Hints(), 3);
}

TEST(Offers, RunningOutOfHintsOffersAnAdThatPaysOnlyWhenWatched)
{
    GamePlayer player;
    player.Return(0);
    FillRewardedAds(player);
    player.Send("ads", {{"watch", false}});
    player.StartGame();
    player.Press("Hints");
    EXPECT_EQ(player.TextOf("RewardButton/Subtitle"), "+2 hints");
    player.Choose("IAP_WATCH_AD");
    player.Wait(3);
    // An ad that was not watched to its end pays nothing and leaves the offer open, so it can be
    // chosen again.
    EXPECT_THAT(player.Screens(), ElementsAre(Screen::Message, Screen::Game));
    EXPECT_EQ(player.Hints(), 0);

    // The next ad is asked for half a minute after the last.
    player.Send("ads", {{"watch", true}});
    player.Wait(30);
    player.Choose("IAP_WATCH_AD");
    player.WaitForBoard();
    EXPECT_EQ(player.Hints(), 2);
    EXPECT_EQ(player.TextOf("HintCount"), "2");
}

} // namespace
