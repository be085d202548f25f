// From launch to the first screen: the first session, lost files, and launches from outside.

#include "play/game_player.h"

#include <gmock/gmock.h>

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

// The launch is for a reminder, yet the question of a first session comes before anything else,
// and a yes leads home. The second launch must go straight home with the same three hints.
TEST(FirstSession, APlayerWhoKnowsTheGameGoesHomeAndIsAskedAndPaidOnce)
{
    GamePlayer player({"--locale", "pt-BR", "--notification", "GAME_PROGESS"});
    player.WaitForScreen(Screen::Message);
    EXPECT_EQ(player.TextOf("_MessageText"), player.Text("ON_BOARDING_TEXT"));
    // The check above would hold in any language, as both sides come from the game. This one pins
    // it to Portuguese.
    EXPECT_EQ(player.Text("YES"), "Sim");

    // All that keeps the next run from being a first one is on disk already, should this one be killed.
    EXPECT_EQ(player.Record("stats_data")["_TotalSessions"], 1);
    // The locale was given as "pt-BR" and is saved in lower case.
    EXPECT_EQ(player.Record("config_data")["_CurrentLanguage"], "pt-br");
    EXPECT_EQ(player.Record("settings_data")["_NumbersOnTopToggle"], false);

    player.Choose("YES");
    player.WaitForScreen(Screen::Home);
    EXPECT_THAT(player.Screens(), ElementsAre(Screen::Home));
    EXPECT_FALSE(player.Find("ContinueGameButton"));
    EXPECT_THAT(player.Analytics(), Contains("app_open").Times(1));

    // No locale is passed this time, so "Sim" has to come from the saved language.
    player.Restart({});
    player.WaitForScreen(Screen::Home);
    EXPECT_EQ(player.Text("YES"), "Sim");
    EXPECT_EQ(player.Hints(), 3);
}

TEST(FirstSession, ANewcomerGoesToTheTutorial)
{
    GamePlayer player;
    // A banner is made available before the tutorial starts, or its absence at the end would prove
    // nothing.
    player.Send("ads", {{"banner", true}});
    player.Choose("NO");
    player.WaitUntil("the tutorial's board", [&] { return !player.Look()["board"].IsNull(); });
    EXPECT_THAT(player.Screens(), ElementsAre(Screen::Game));
    // Gives a banner time to show. Without the wait, the last check could pass merely by being
    // early.
    player.Wait(3);
    std::vector<std::string> sent;
    // Kind and name are joined, so that one string such as "ad show" stands for an exact pair.
    for (const Json& event : player.Events())
        sent.push_back(event["kind"].AsText() + " " + event["name"].AsText());
    EXPECT_THAT(sent, Contains("analytics TUTORIAL_STARTED"));
    EXPECT_THAT(sent, Not(Contains("ad show"))) << "The tutorial has no banner";
}

TEST(StartUp, LostSettingsComeBackAsTheDefaults)
{
    GamePlayer player;
    player.Return();
    player.StartGame();
    // One mistake brings up the count, whose "1/3" shows both that mistakes are limited and that
    // the limit is three.
    player.MakeMistakes(1);
    EXPECT_THAT(player.TextOf("ErrorsText"), testing::EndsWith("1/3"));
}

TEST(StartUp, RemoteValuesAreMadeSoundAndSetThePlayersSwitchesOnlyOnce)
{
    GamePlayer player;
    // The values are set before the launch that is to read them, and the focus is taken away
    // before the record is read, so that it shows what this launch made of them.
    const auto launchWith = [&](Json::Members values) {
        player.UseRemoteValues(std::move(values));
        player.ReachHome();
        player.Send("focus", {{"on", false}});
        return player.Record("config_data");
    };

    Json config = launchWith({{"r_missions", R"({"no_error_mission_odds":80,"time_limit_mission_odds":40})"},
                              {"r_game_default_settings", R"({"Board_Animations":2})"},
                              {"r_default_reward_if_used_hints", "False"}});
    // The two odds come to 120 together. The first is expected at 50, not at the 80 that was sent.
    EXPECT_EQ(config["_MissionNoErrorsOdds"], 50);
    EXPECT_EQ(config["_FastBoardAnimations"], true);
    // The text "False" is expected to leave this switch on.
    EXPECT_EQ(config["_DefaultRewardIfUsedHints"], true);

    config = launchWith({{"r_missions", R"({"no_error_mission_odds":120,"time_limit_mission_odds":-5})"},
                         {"r_game_default_settings", R"({"Board_Animations":0,"Numbers_On_Top":true})"}});
    // Each of the odds is held to the range from 0 to 100, so 120 becomes 100 and -5 becomes 0.
    // The change also proves that the second set of values arrived.
    EXPECT_EQ(config["_MissionNoErrorsOdds"], 100);
    EXPECT_EQ(config["_MissionTimedOdds"], 0);
    // The second set asks for other defaults, but the switches must stay as the first launch left
    // them: animations fast, and the numbers not on top.
    EXPECT_EQ(config["_FastBoardAnimations"], true);
    EXPECT_EQ(player.Record("settings_data")["_ExtraAnimationsToggle"], true);
    EXPECT_EQ(player.Record("settings_data")["_NumbersOnTopToggle"], false);
}

TEST(Launch, AReminderOrAPushMessageContinuesItsGame)
{
    GamePlayer player;
    player.StartGame();
    // The mistake gives the board a digit of its own, so that a fresh start of the same puzzle
    // would not pass for the game continued.
    player.MakeMistakes(1);
    const GamePlayer::Digits random = player.Board();
    player.LeaveGame();
    player.Press("DailyChallengeButton");
    player.MakeMistakes(1);
    const GamePlayer::Digits daily = player.Board();

    // Both kinds of launch are tried for both games. A push message names its target by number:
    // "3" for the random game, "2" for the daily one.
    const struct {
        const char* Option;
        const char* Value;
        const GamePlayer::Digits& Board;
    } launches[] = {
        {"--notification", "GAME_PROGESS", random},
        {"--notification", "DAILY_PROGESS", daily},
        {"--push", R"({"navigate":"3"})", random},
        {"--push", R"({"navigate":"2"})", daily},
    };
    for (const auto& [option, value, board] : launches) {
        SCOPED_TRACE(value);
        player.Restart({option, value, "--now", "2025-03-09T08:00:00"});
        player.WaitForBoard();
        EXPECT_THAT(player.Screens(), ElementsAre(Screen::Game));
        EXPECT_EQ(player.Board(), board);
    }
    // Leaving the game that the last launch opened must lead home, with nothing else on the stack.
    player.LeaveGame();
    EXPECT_THAT(player.Screens(), ElementsAre(Screen::Home));
}

TEST(Launch, OneWithNoGameToContinueStaysAtHome)
{
    GamePlayer player;
    player.Return();
    // Besides the known targets with no game behind them, this tries a reminder and a number that
    // match no target. They must all end alike.
    for (const auto& [option, value] : {std::pair{"--notification", "GAME_PROGESS"},
                                        {"--notification", "DAILY_PROGESS"},
                                        {"--notification", "UNHEARD_OF"},
                                        {"--push", R"({"navigate":"3"})"},
                                        {"--push", R"({"navigate":"2"})"},
                                        {"--push", R"({"navigate":"7"})"}}) {
        SCOPED_TRACE(value);
        player.Restart({option, value});
        // No event marks that nothing is going to happen, so the test allows three seconds for a
        // wrong screen to come up.
        player.Wait(3);
        EXPECT_THAT(player.Screens(), ElementsAre(Screen::Home));
        EXPECT_TRUE(player.Find("NewGameButton").value().Tappable);
        // The screens tell only how things ended. This also rules out a game that was continued
        // and left again in the meantime.
        EXPECT_THAT(player.Analytics(), Not(Contains("Random_continued")));
    }
}

TEST(Launch, APushMessageGivesHintsUpToWhatTheBalanceHolds)
{
    GamePlayer player({"--push", R"({"givehints":"5"})"});
    player.Return(3);
    player.WaitForScreen(Screen::Message);
    EXPECT_EQ(player.TextOf("_MessageText"), "+5 hints");
    // Three hints and the five from the message.
    EXPECT_EQ(player.Hints(), 8);
    player.Choose("CLOSE");
    player.WaitForScreen(Screen::Home);

    // The eight hints and this gift would together pass the largest 32-bit number, so the balance
    // must stop there and not wrap round to a negative one.
    player.Restart({"--push", R"({"givehints":"2147483647"})"});
    player.WaitForScreen(Screen::Message);
    EXPECT_EQ(player.Hints(), std::numeric_limits<int32_t>::max());
}

} // namespace
