// The calendar, the trophies, the daily gift and the statistics.

#include "engine/data/ticks.h"
#include "model/progress/statistics.h"
#include "play/game_player.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace {

using Brevanto::Sudoku::GameReport;
using Brevanto::Sudoku::PuzzleProgressState;
using testing::Contains;
using testing::ElementsAre;

// Plays the calendar, trophies, gift and statistics through a GamePlayer, which presses controls
// by name and reads back labels, analytics and saved records. The clock is set at the start, since
// today's date decides which days can be played and what is marked. PutDailies writes a history
// straight into the save, in place of playing it. Screens move after a press, so a test waits,
// often through Settled, before it trusts a label or a position.
const std::vector<std::string> March18{"--now", "2025-03-18T10:00:00"};

// The day defaults to the first, which is also how a cup names its month.
Ticks Day(int month, int day = 1, int year = 2025)
{
    return Ticks::FromDate(year, month, day);
}

/// Makes a returning player who has solved the first `days` days from `first` on, and holds these cups.
void PutDailies(GamePlayer& player, Ticks first, int days, std::vector<Ticks> cups = {})
{
    Brevanto::Sudoku::Statistics statistics;
    // The days follow one another and include the first: four days from 15 March end on the 18th.
    for (int day = 0; day < days; ++day)
        statistics.ReportList.push_back(
            {.ElapsedTime = 300, .DailyTimestamp = first.AddDays(day), .ProgressState = PuzzleProgressState::Solved});
    player.Return();
    player.PutRecord("daily", Json::Object({{"_Statistics", Json::Parse(ToJson(statistics))},
                                            {"_CupList", Json::Parse(ToJson(cups))}}));
}

/// The text of a label, once whatever was moving has come to rest.
std::string Settled(GamePlayer& player, std::string_view name)
{
    player.Wait(1);
    return player.TextOf(name);
}

// Expects the home screen, and a day in the month at which the calendar opens. If that day has a
// game under way, a choice appears, which is left to the caller.
void PlayDay(GamePlayer& player, std::string_view day)
{
    player.Press("DailyButton");
    player.Press(day);
    player.Press("PlayButton");
}

void WinAndGoHome(GamePlayer& player)
{
    player.Win();
    player.Wait(5);
    player.Press("HomeButton");
    player.WaitForScreen(Screen::Home);
}

// A drag to the left, such as from 400 to 120, brings on the next card or tab.
void Swipe(GamePlayer& player, float fromX, float toX)
{
    player.Drag({fromX, 400}, {toX, 400});
    player.Wait(1.5);
}

TEST(Calendar, APastDayIsPlayedContinuedAndMarkedAsSolved)
{
    GamePlayer player(March18);
    player.Return();
    player.Press("DailyButton");
    EXPECT_EQ(player.TextOf("PlayButtonDateText"), "18 MARCH 2025");
    player.Press("Day5");
    EXPECT_EQ(player.TextOf("PlayButtonDateText"), "5 MARCH 2025");
    EXPECT_EQ(player.TextOf("PlayButton"), player.Text("PLAY_GAME"));
    player.Press("PlayButton");
    EXPECT_THAT(player.Analytics(), Contains("Play_Daily"));
    player.Solve(10);
    // Taken before leaving, to show below that the continued game has the same ten digits and no
    // others.
    const GamePlayer::Digits begun = player.Board();
    player.LeaveGame();

    player.Press("DailyButton");
    player.Press("Day5");
    EXPECT_EQ(player.TextOf("PlayButton"), "Continue Game");
    player.Press("PlayButton");
    player.Choose("CONTINUE");
    player.WaitForBoard();
    EXPECT_EQ(player.Board(), begun);
    WinAndGoHome(player);

    player.Press("DailyButton");
    EXPECT_EQ(Settled(player, "Month3/CompletionText"), " 1 / 31");
    EXPECT_FALSE(player.Find("Day5/AvailableState/Day")) << "a star stands in its place";
    EXPECT_TRUE(player.Find("Day6/AvailableState/Day"));
    EXPECT_TRUE(player.Find("Day18/CurrentState/Day"));
}

TEST(Calendar, StartingADayAgainResignsThatDaysGame)
{
    GamePlayer player(March18);
    player.Return();
    // Leaves two games unfinished, to show that each day keeps its own and that a second does not
    // resign the first.
    for (const char* day : {"Day5", "Day6"}) {
        PlayDay(player, day);
        player.MakeMistakes(1);
        player.LeaveGame();
    }

    PlayDay(player, "Day5");
    // Read and dropped, so that the count below begins with the choice.
    player.Events();
    player.Choose("NEW_GAME");
    player.WaitForBoard();
    const auto isTheLoss = [](const Json& event) {
        // Analytics name the day by its tick count, written as text.
        return event["name"] == "Daily_Puzzle_Lost" && event["params"]["day"] == std::to_string(Day(3, 5).Count);
    };
    EXPECT_THAT(player.Events("analytics"), Contains(testing::Truly(isTheLoss)).Times(1));
    WinAndGoHome(player);

    // The win leaves no current puzzle for the next run, and no game of that day to continue.
    player.Restart();
    player.Press("DailyButton");
    player.Press("Day5");
    EXPECT_EQ(player.TextOf("PlayButton"), player.Text("PLAY_GAME"));
    player.Press("Day6");
    player.Press("PlayButton");
    player.Choose("NEW_GAME");
    player.WaitForBoard();
    // The two losses are the games given up on the 5th and the 6th; the win in between adds none.
    EXPECT_EQ(player.Counter("_TotalLosesDaily"), 2);
}

TEST(Calendar, WithTodaySolvedTheDayBeforeTheRunIsMarkedWhileTodayStaysChosen)
{
    GamePlayer player(March18);
    // The 15th to the 18th are solved, today included, so the mark moves back to the 14th.
    PutDailies(player, Day(3, 15), 4);
    player.Press("DailyButton");
    player.Wait(1);
    EXPECT_TRUE(player.Find("Day14/CurrentState/Day"));
    EXPECT_FALSE(player.Find("Day18/CurrentState/Day"));
    EXPECT_EQ(player.TextOf("PlayButtonDateText"), "18 MARCH 2025");

    player.Press("Day14");
    player.Wait(1);
    EXPECT_EQ(player.TextOf("PlayButtonDateText"), "14 MARCH 2025");
}

TEST(Calendar, DaysAfterTodayCannotBePlayed)
{
    GamePlayer player(March18);
    player.Return();
    player.Press("DailyButton");
    player.Wait(1);
    // Taps the place where the day is drawn, so the test does not depend on the day being a
    // button.
    player.TapAt(player.Find("Day19/AvailableState/Day").value().Bounds.Center());
    EXPECT_EQ(Settled(player, "PlayButtonDateText"), "18 MARCH 2025");

    // Noted while the button is there, as April has none to look up. The later tap on this spot
    // shows that no hidden button is left behind.
    const Vec2 play = player.Find("PlayButton").value().Bounds.Center();
    player.Press("RightButton");
    EXPECT_EQ(Settled(player, "Header/Titles/_Subtitle"), "April 2025");
    EXPECT_FALSE(player.Find("PlayButton"));
    player.TapAt(play);
    player.Wait(2);
    EXPECT_EQ(player.Screens().front(), Screen::Calendar);

    player.Press("LeftButton");
    EXPECT_EQ(Settled(player, "PlayButtonDateText"), "18 MARCH 2025");
    EXPECT_TRUE(player.Find("PlayButton").value().Tappable);
}

TEST(Calendar, QuickStepsAcrossTheYearsEndLeaveOneTrophyAndComeToRest)
{
    GamePlayer player(March18, Player::Painting::EveryFrame);
    PutDailies(player, Day(12, 1, 2024), 31);
    player.Press("DailyButton");
    // No wait between the presses: from March they lead through February and January to December
    // 2024 while earlier steps may still be moving.
    for (int step = 0; step < 3; ++step)
        player.Press("LeftButton");
    EXPECT_EQ(Settled(player, "BannerYearText"), "2024");
    EXPECT_EQ(player.TextOf("Month12/CompletionText"), " 31 / 31");
    EXPECT_FALSE(player.Find("Month1/CompletionText"));
    EXPECT_FALSE(player.Find("PlayButton")) << "every day is solved";

    player.Press("RightButton");
    // No day of January is solved and today lies in another month, so the choice falls on the
    // first.
    EXPECT_EQ(Settled(player, "PlayButtonDateText"), "1 JANUARY 2025");
    EXPECT_EQ(player.TextOf("Month1/CompletionText"), " 0 / 31");
    EXPECT_FALSE(player.Find("Month12/CompletionText"));

    // The first call starts the count afresh, so the second covers only the two seconds of rest,
    // in which nothing may be painted.
    player.Send("frames");
    player.Wait(2);
    EXPECT_EQ(player.Send("frames")["painted"], 0);
}

TEST(Calendar, EachLanguageWritesDatesItsOwnWay)
{
    // Russian puts the month in the genitive within a date but in the nominative in the title
    // above the month; Japanese begins with the year and has no capitals to change.
    for (const auto& [language, day, month, whole] : {std::tuple{"ru", "18 марта", "Март 2025", "18 МАРТА 2025"},
                                                      {"ja", "3月18日", "2025年3月", "2025年3月18日"}}) {
        GamePlayer player(March18);
        player.Return();
        player.PutRecord("config_data", Json::Object({{"_CurrentLanguage", language}}));
        player.ReachHome();
        EXPECT_EQ(player.TextOf("CardDateText"), day);
        player.Press("DailyButton");
        EXPECT_EQ(player.TextOf("Header/Titles/_Subtitle"), month);
        EXPECT_EQ(player.TextOf("PlayButtonDateText"), whole);
    }
}

TEST(Trophies, TheLastDayOfAMonthWinsItsCup)
{
    GamePlayer player(March18);
    // Solves 1 to 27 February. As 2025 is no leap year, the 28th completes the month.
    PutDailies(player, Day(2), 27);
    player.Press("TrophiesButton");
    EXPECT_EQ(Settled(player, "ProgressBarText"), "0 / 12");
    player.Press("CloseButton");

    player.Press("DailyButton");
    player.Press("LeftButton");
    player.Press("Day28");
    player.Press("PlayButton");
    WinAndGoHome(player);

    player.Press("TrophiesButton");
    EXPECT_EQ(Settled(player, "ProgressBarText"), "1 / 12");
    EXPECT_EQ(player.TextOf("MonthName"), "February");
    EXPECT_FALSE(player.Find("NoTrophiesText"));

    player.Press("PlayButton");
    player.WaitForBoard();
    EXPECT_THAT(player.Analytics(), Contains("Play_Daily_Trophies"));
    // The trophies screen leads to today's puzzle, not to the month of the cup just won.
    EXPECT_EQ(player.Record("daily")["_ActiveGameState"]["DailyTimestamp"], Day(3, 18).Count);
}

TEST(Trophies, AnEarlierYearHasATabAndItsMarkersFollowTheStrip)
{
    GamePlayer player(March18);
    // With no days solved the start date does not matter. The cups are stored out of order and
    // must still appear as March, July, November.
    PutDailies(player, {}, 0, {Day(7, 1, 2024), Day(3, 1, 2024), Day(11, 1, 2024)});
    player.Press("TrophiesButton");
    EXPECT_EQ(Settled(player, "NoTrophiesText"), player.Text("NO_TROPHIES"));
    EXPECT_LT(player.Find("YearTab").value().Bounds.x, player.Find("CurrentYearTab").value().Bounds.x);

    player.Press("YearTab");
    EXPECT_EQ(Settled(player, "ProgressBarText"), "3 / 12");
    for (const std::string month : {"3", "7", "11"}) {
        // Each cup's card in turn must come to the middle, with its own month's marker lit, before
        // the swipe brings the next.
        EXPECT_NEAR(player.Find("Place" + month + "/Card/MonthName").value().Bounds.Center().x, 270, 1);
        EXPECT_EQ(player.TextOf("ON/Number"), month) << "the lit marker";
        Swipe(player, 400, 120);
    }

    player.Press("CurrentYearTab");
    EXPECT_EQ(Settled(player, "ProgressBarText"), "0 / 12");
    EXPECT_FALSE(player.Find("MonthName"));
}

TEST(DailyGift, PaysOnceADayHoweverItIsPressed)
{
    // Two minutes before midnight, so that a short step of the clock later brings a new day.
    GamePlayer player({"--now", "2025-03-07T23:58:00"});
    player.Return(3);
    player.Press("DailyGiftButton");
    player.Wait(0.5);
    EXPECT_FALSE(player.Find("CollectButton"));
    EXPECT_EQ(player.TextOf("GiftText"), "+2 hints");
    player.Press("CollectButton");
    // The second press must add nothing: 3 hints and one gift of 2 make 5.
    player.Press("CollectButton");
    player.WaitForScreen(Screen::Home);
    EXPECT_EQ(player.Hints(), 5);
    EXPECT_TRUE(player.Record("config_data")["_DailyGiftCollected"].AsBool()) << "A kill would bring the gift back";

    player.Restart();
    player.ReachHome();
    EXPECT_FALSE(player.Find("DailyGiftButton").value().Tappable);

    // One second into the next day the gift is due again, although the app was not restarted.
    player.Send("clock", {{"now", "2025-03-08T00:00:01"}});
    player.Press("DailyGiftButton");
    player.Press("CollectButton");
    player.Wait(0.25);
    // Pressed while the collected gift may still be closing. It must neither pay twice, as 5 and 2
    // make 7, nor close more than the gift.
    player.Press("CloseButton");
    player.Wait(2);
    EXPECT_THAT(player.Screens(), ElementsAre(Screen::Home));
    EXPECT_EQ(player.Hints(), 7);
    EXPECT_EQ(player.TextOf("DailyGiftTimer"), "23:59");
}

TEST(StatisticsScreen, OpensAtTheLevelJustWonAndCountsItsGames)
{
    // A Sunday, when the week has only just begun.
    GamePlayer player({"--now", "2025-03-16T10:00:00"});
    player.StartGame("Easy");
    // The third mistake loses the game and the restart counts as a new one, which gives 2 started,
    // 1 won and a rate of 50%.
    player.MakeMistakes(3);
    player.Choose("RESTART");
    player.WaitForBoard();
    player.Wait(60);
    player.Win();
    player.Wait(5);
    player.Press("StatisticsButton");
    player.Wait(2);

    const Json saved = player.Record("random")["_Statistics"];
    // The statistics are saved as a list of keys and a matching list of values, so the position of
    // Easy's key, 2, is also the index of its reports.
    const auto level = std::ranges::find(saved["keys"].AsList(), Json(2)) - saved["keys"].AsList().begin();
    // Report 1 is the second game, the only one won. Best and average time both come from it and
    // are equal.
    const int64_t seconds = saved["values"][size_t(level)]["ReportList"][1]["ElapsedTime"].AsInteger();
    // The seconds are padded to two digits: 65 becomes "1m 05s".
    const std::string time = fmt::format("{}m {:02}s", seconds / 60, seconds % 60);
    const std::pair<std::string, std::string> figures[] = {
        {"GamesStarted", "2"},  {"GamesWon", "1"},          {"WinRate", "50%"},
        {"WinRateWeek", "50%"}, {"BestTime", time},         {"AverageTime", time},
        {"WinningStreak", "1"}, {"BestWinningStreak", "1"}, {"VictoriesWithoutErrors", "1"}};
    for (const auto& [figure, text] : figures)
        EXPECT_EQ(player.TextOf("_" + figure + "Count"), text) << figure;
    EXPECT_TRUE(player.Find("EasyTab/Selected/LabelSecondaryText"));

    Swipe(player, 450, 90);
    EXPECT_TRUE(player.Find("MediumTab/Selected/LabelSecondaryText"));
    EXPECT_FALSE(player.Find("EasyTab/Selected/LabelSecondaryText"));
    EXPECT_EQ(player.TextOf("_GamesStartedCount"), "0");
    // Without a won game there is no time to show, so a text stands in place of a zero.
    EXPECT_EQ(player.TextOf("_BestTimeCount"), player.Text("NOT_APPLICABLE"));

    player.Press("EasyTab");
    player.Wait(2);
    EXPECT_EQ(player.TextOf("_GamesStartedCount"), "2");
}

} // namespace
