// The older panel interface, in its own scene.

#include "engine/data/ticks.h"
#include "play/game_player.h"
#include "support/loopback_server.h"

#include <gmock/gmock.h>

namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;

/// It is Friday, 7 March 2025.
class PanelPlayer : public GamePlayer {
public:
    // Options() can be called here, before the base class has been built, because it is static and
    // touches no member.
    PanelPlayer() : GamePlayer(Options()) {}

    /// Relaunches with a games API at `host`.
    void UseGamesHost(const std::string& host)
    {
        // Starts from Options() again rather than from an empty list, so that the relaunch keeps
        // the older scene and the fixed date beside the new settings.
        std::vector<std::string> options = Options();
        options.push_back("--settings");
        options.push_back(Temp.Put("settings.json", Json::Object({{"games_api_host", host}}).Dump()));
        Restart(std::move(options));
    }

    /// Those with anything showing, once a transition has had its time.
    std::vector<std::string> Panels()
    {
        Wait(0.5);
        const std::vector<SeenObject> objects = Objects();
        std::vector<std::string> panels;
        // A panel counts when some object's path begins with "Panels/" and its name. The name has
        // to follow the slash directly, so an object of DailyPuzzleMenu is not taken for one of
        // PuzzleMenu. The result follows the order of this list, and a panel missing from it is
        // never reported.
        for (const std::string name : {"MainMenu", "DailyPuzzleMenu", "RandomPuzzleMenu", "StatisticsMenu", "CupsMenu",
                                       "SettingsMenu", "PuzzleMenu"}) {
            if (std::ranges::any_of(objects, [&](const auto& seen) { return seen.Path.starts_with("Panels/" + name); }))
                panels.push_back(name);
        }
        return panels;
    }

    // Asks for a panel by request instead of by button. The waits let a running transition end
    // first and the new one end before the caller taps anything. The names are not those that
    // Panels() returns: "Statistics" opens what is listed there as StatisticsMenu.
    void MoveTo(std::string panel)
    {
        Wait(0.5);
        Send("menu", {{"to", std::move(panel)}});
        Wait(0.5);
    }

    // Starts a random game from the main menu. The level is a button's name without its ending, so
    // "VeryHard" taps VeryHardButton. It answers no question about replacing a game in progress,
    // so a test that has one must tap its own way through. Survey() comes last because Put() and
    // Answers depend on it.
    void Begin(const std::string& level)
    {
        Tap("RandomButton");
        Tap(level + "Button");
        Survey();
    }

    /// Finds the cells and the keys, and reads the solution from the mode's record.
    void Survey(const std::string& mode = "random")
    {
        Wait(0.5);
        // Keyed by the last part of the path, so an object at ".../Cell12" is found as "Cell12".
        // The centres are kept and not looked up again, which is why the board must be on show by
        // now.
        for (const SeenObject& seen : Objects())
            Places_[seen.Path.substr(seen.Path.rfind('/') + 1)] = seen.Bounds.Center();
        // The mode has to be that of the game on the board. With a daily game and the default
        // mode, the answers would be sought in the record of random games.
        const Json record = Record(mode);
        for (size_t cell = 0; cell < Answers.size(); ++cell)
            Answers[cell] = static_cast<int>(record["_ActiveGameState"]["PuzzleSolution"].AsList()[cell].AsInteger());
    }

    Digits Shown()
    {
        // Reads the digits off the screen, not from the record. A cell without a MainValue object
        // keeps its 0. In ".../Cell12/MainValue" the search finds "/Cell", the 5 skips those five
        // characters, and stoi reads 12 and stops at the slash.
        Digits digits{};
        for (const SeenObject& seen : Objects()) {
            if (seen.Path.ends_with("/MainValue"))
                digits.at(std::stoi(seen.Path.substr(seen.Path.rfind("/Cell") + 5))) = std::stoi(seen.Text);
        }
        return digits;
    }

    // Lists the empty cells in rising order, so front() is the first on the board. A cell with a
    // wrong digit is not blank, which matters to tests that fill the board after a mistake.
    std::vector<int> Blanks()
    {
        const Digits digits = Shown();
        std::vector<int> blanks;
        for (int cell = 0; cell < std::ssize(digits); ++cell) {
            if (digits[cell] == 0)
                blanks.push_back(cell);
        }
        return blanks;
    }

    // An absent note gives an empty text, so a test can compare a cleared note with "" and need
    // not look for it first.
    std::string Note(int cell, int digit)
    {
        const auto seen = Find("Cell" + std::to_string(cell) + "/NoteRoot/Note" + std::to_string(digit));
        return seen ? seen->Text : "";
    }

    // Like Select() and Hold(), this throws if Survey() has not yet recorded the place.
    Vec2 Key(int digit) const { return Places_.at("Key" + std::to_string(digit)); }
    void Select(int cell) { TapAt(Places_.at("Cell" + std::to_string(cell))); }
    // A drag that ends where it began is a press that lasts the given time.
    void Hold(int digit, double seconds) { Drag(Key(digit), Key(digit), seconds); }
    // Gives the next digit after the right one, with 9 going round to 1: 4 becomes 5, and 9 % 9 +
    // 1 is 1. The result is therefore a valid digit and differs from the answer. Survey() must
    // have filled Answers.
    int Wrong(int cell) const { return Answers[cell] % 9 + 1; }

    void Put(int cell, int digit)
    {
        Select(cell);
        TapAt(Key(digit));
    }

    // The blanks are read once, before the first tap, so the loop is not disturbed as the board
    // fills. Wrong digits already entered stay where they are.
    void FillIn()
    {
        for (const int cell : Blanks())
            Put(cell, Answers[cell]);
    }

    // The solution by cell, row after row, so cell / 9 is the row. All zeros until Survey() has
    // run.
    Digits Answers{};

private:
    static std::vector<std::string> Options() { return {"--scene", "legacy", "--now", "2025-03-07T10:15:30"}; }

    std::map<std::string, Vec2> Places_;
};

TEST(OlderPanels, EachMoveLeavesOnePanelShowing)
{
    PanelPlayer player;
    EXPECT_THAT(player.Panels(), ElementsAre("MainMenu"));
    EXPECT_FALSE(player.Find("ContinueButton"));
    // The pairs form one walk: each button is tapped on the panel that the pair before it left
    // showing, so their order cannot be changed freely. The first is written as std::pair because
    // the type of the list is deduced from it.
    for (const auto& [button, panel] : {std::pair("DailyButton", "DailyPuzzleMenu"),
                                        {"CupsButton", "CupsMenu"},
                                        {"StatsButton", "StatisticsMenu"},
                                        {"SettingsButton", "SettingsMenu"},
                                        {"BackButton", "MainMenu"},
                                        {"RandomButton", "RandomPuzzleMenu"},
                                        {"EasyButton", "PuzzleMenu"}}) {
        player.Tap(button);
        EXPECT_THAT(player.Panels(), ElementsAre(panel)) << button;
    }
    EXPECT_THAT(player.Screens(), IsEmpty());
    EXPECT_ANY_THROW(player.Send("menu", {{"to", "CampaignMenu"}}));

    // The second press comes too soon after the first.
    player.Send("back");
    player.Send("menu", {{"to", "Statistics"}});
    player.Send("back");
    EXPECT_THAT(player.Panels(), ElementsAre("StatisticsMenu"));
    // Panels() has waited half a second since the last press, so this one is far enough from it to
    // count.
    player.Send("back");
    EXPECT_THAT(player.Panels(), ElementsAre("MainMenu"));
}

TEST(OlderPanels, AGameInProgressIsContinuedOrReplacedOnlyWithConsent)
{
    PanelPlayer player;
    player.Begin("VeryHard");
    const int cell = player.Blanks().front();
    player.Put(cell, player.Answers[cell]);
    player.Wait(2);
    const GamePlayer::Digits board = player.Shown();

    player.Restart();
    // Just the end of the time is left open, since the exact second depends on how long the taps
    // took.
    EXPECT_THAT(player.TextOf("ContinueLabel"), StartsWith("Very Hard 0:0"));
    player.Tap("RandomButton");
    player.Tap("EasyButton");
    player.Wait(0.5);
    // Going back does not dismiss the question about the game in progress: its Cancel button is
    // still there to tap.
    player.Send("back");
    player.Tap("ButtonCancel");
    EXPECT_THAT(player.Panels(), ElementsAre("RandomPuzzleMenu"));
    player.Tap("ContinueButton");
    player.Wait(0.5);
    EXPECT_EQ(player.Shown(), board);

    player.MoveTo("RandomMenu");
    player.Tap("EasyButton");
    player.Tap("ButtonYes");
    EXPECT_THAT(player.Panels(), ElementsAre("PuzzleMenu"));
    EXPECT_NE(player.Shown(), board);
}

TEST(OlderBoard, AWinCountsOnceAndLeadsToItsRewardAndTheFigures)
{
    PanelPlayer player;
    player.Begin("VeryEasy");
    // Picked while there are blanks, because FillIn() leaves none to choose from.
    const int cell = player.Blanks().front();
    player.FillIn();
    // Emptied and filled again during the celebration, it would win a second time.
    player.Put(cell, player.Answers[cell]);
    EXPECT_EQ(player.Shown(), player.Answers);
    player.Tap("Hints");

    EXPECT_THAT(player.TextOf("PuzzleRewardLabel"), HasSubstr("+1"));
    EXPECT_THAT(player.TextOf("ElapsedTimeValue"), StartsWith("0m 0"));
    player.Tap("VictoryView/Root/Body/CloseButton");
    player.Tap("RewardPanel/Root/Body/CloseButton");
    // Four is the three hints held before the win and the one it paid. A second win would make it
    // five, and a hint spent by the tap during the celebration would make it three.
    EXPECT_EQ(player.Hints(), 4);

    player.Tap("StatsButton");
    player.Tap("VeryEasyTabButton");
    EXPECT_EQ(player.TextOf("GamesWonValue"), "1");
    EXPECT_EQ(player.TextOf("WinRateWeekValue"), "100%");
    player.Tap("HardTabButton");
    EXPECT_EQ(player.TextOf("GamesStartedValue"), "0");
    // Without a game started there is nothing to divide by, so a dash stands where a percentage
    // would.
    EXPECT_EQ(player.TextOf("WinRateValue"), "–");
}

TEST(OlderBoard, AWinSendsOneScoreReport)
{
    // Each credential step finds what it reads in the one answer.
    const std::string credentials = Json::Object({{"InstallationID", "installation"},
                                                  {"SecretKey", "key"},
                                                  {"SessionID", "session"},
                                                  {"ValidForSec", 7200},
                                                  {"token", "user"},
                                                  {"expires_in", "3600"},
                                                  {"refresh_token", "refresh"},
                                                  {"refresh_token_expires_in", "86400"}})
                                        .Dump();
    // Declared before the player and so destroyed after it: the server is there for as long as the
    // game may call it. The text it answers with is captured by reference and has to outlive it in
    // turn.
    const LoopbackServer api([&](const ServedRequest&) { return ServedAnswer{.Body = credentials}; });
    PanelPlayer player;
    player.UseGamesHost(api.Url());
    player.Begin("VeryEasy");
    // Read while this game is still the active one, to be compared with the report after the win.
    const std::string id = player.Record("random")["_ActiveGameState"]["ID"].AsText();
    player.FillIn();
    EXPECT_THAT(player.TextOf("PuzzleRewardLabel"), HasSubstr("+1"));
    // Leaves time for the report to arrive, and for a second one, which the count below would
    // catch.
    player.Wait(5);

    std::vector<ServedRequest> reports = api.Requests();
    // The server also receives the requests for credentials, so all but the score reports are
    // dropped before counting.
    std::erase_if(reports, [](const ServedRequest& request) { return request.Path != "/game/sudoku/log/score"; });
    ASSERT_EQ(reports.size(), 1u);
    const Json body = Json::Parse(reports[0].Body);
    EXPECT_EQ(body["puzzle_id"].AsText(), id);
    EXPECT_TRUE(body["success"].AsBool());
    // This is the "token" of the served answer, which shows that the report was sent with the
    // credentials just fetched.
    EXPECT_EQ(reports[0].Header("X-USER-AUTH-TOKEN"), "user");
}

TEST(OlderBoard, AWinOutlastsLeavingThePanelAndItsPopupStartsTheNextGame)
{
    PanelPlayer player;
    player.Send("ads", {{"rewarded", true}});
    player.Begin("VeryEasy");
    player.FillIn();
    player.Send("back");

    player.Tap("VictoryView/Root/Body/RewardButton");
    // The button goes once it has been used, so the reward cannot be claimed twice.
    EXPECT_FALSE(player.Find("VictoryView/Root/Body/RewardButton"));
    player.Tap("NewGameButton");
    EXPECT_THAT(player.Panels(), ElementsAre("PuzzleMenu"));
    EXPECT_THAT(player.Blanks(), Not(IsEmpty()));
    EXPECT_EQ(player.Hints(), 4);
}

TEST(OlderBoard, TheFifthMistakeLosesOnceAndARestartClearsTheBoard)
{
    PanelPlayer player;
    player.Send("ads", {{"rewarded", true}});
    player.Begin("Easy");
    const GamePlayer::Digits givens = player.Shown();
    const std::vector<int> blanks = player.Blanks();
    // Five wrong digits in five different cells reach the limit of 5. The list of blanks was taken
    // before any move and serves again after a restart, because the restart brings back the same
    // board.
    const auto lose = [&] {
        for (const int cell : std::span(blanks).first(5))
            player.Put(cell, player.Wrong(cell));
    };

    lose();
    player.Tap("DefeatView/Root/Body/RestartButton");
    EXPECT_EQ(player.Shown(), givens);
    EXPECT_EQ(player.TextOf("ErrorsCountValue"), "0/5");

    lose();
    player.Tap("SecondChanceButton");
    // A sixth cell, as the first five were used to lose. The count reaches 5/5 again, but after a
    // second chance no further defeat is shown. A restart does make the game losable anew, as the
    // second lose() relies on.
    player.Put(blanks[5], player.Wrong(blanks[5]));
    EXPECT_EQ(player.TextOf("ErrorsCountValue"), "5/5");
    EXPECT_FALSE(player.Find("DefeatDescLabel"));

    // From the pause the restart has to be confirmed, while the button on the defeat popup acted
    // at once.
    player.Tap("PauseButton");
    player.Tap("RestartButton");
    player.Tap("ButtonYes");
    player.Wait(0.5);
    EXPECT_EQ(player.Shown(), givens);
}

TEST(OlderBoard, NotesUndoAndTheNumberLock)
{
    PanelPlayer player;
    player.Begin("Hard");
    const std::vector<int> blanks = player.Blanks();
    const auto [first, second] = std::pair(blanks[0], blanks[1]);
    // The rest of the test needs two blanks that see each other. Equal quotients mean the same
    // row: cells 10 and 17 both give 1.
    ASSERT_EQ(first / 9, second / 9);
    const int digit = player.Answers[first];

    player.Tap("Notes");
    player.Put(second, digit);
    player.Tap("Notes");
    EXPECT_EQ(player.Note(second, digit), std::to_string(digit));
    player.Put(first, digit);
    EXPECT_EQ(player.Note(second, digit), "");
    // A single undo takes back the digit and also returns the note that the digit had cleared from
    // the other cell.
    player.Tap("Undo");
    EXPECT_EQ(player.Shown()[first], 0);
    EXPECT_EQ(player.Note(second, digit), std::to_string(digit));

    // The first cell is still selected, so a short tap on this key would write into it. The long
    // press locks the digit instead, and after that selecting a cell is enough to fill it.
    player.Hold(digit, 1.2);
    EXPECT_EQ(player.Shown()[first], 0);
    player.Select(first);
    EXPECT_EQ(player.Shown()[first], digit);
    // Another key only clears the lock.
    player.TapAt(player.Key(player.Wrong(first)));
    player.Select(first);
    EXPECT_EQ(player.Shown()[first], digit);
    // Had the other key been entered as a digit, it would have counted as a mistake here.
    EXPECT_EQ(player.TextOf("ErrorsCountValue"), "0/5");
}

TEST(OlderBoard, AHintIsChargedOnlyWhenItFillsACell)
{
    PanelPlayer player;
    player.Return(1);
    player.Send("ads", {{"rewarded", true}});
    player.Begin("Easy");
    const size_t blanks = player.Blanks().size();

    player.Tap("PauseButton");
    const std::string time = player.TextOf("TimerText");
    // Pressed during the pause, the hint button must neither spend the single hint nor let the
    // clock run on, hence the time read before it and compared two seconds later.
    player.Tap("Hints");
    player.Wait(2);
    EXPECT_EQ(player.TextOf("HintsValue"), "1");
    EXPECT_EQ(player.TextOf("TimerText"), time);
    player.Tap("ResumeButton");
    player.Tap("Hints");
    EXPECT_EQ(player.Hints(), 0);

    player.Tap("Hints");
    // With no hints left the button opens an offer, and the game is paused behind it.
    EXPECT_TRUE(player.Find("ResumeButton"));
    player.Tap("HintView/Root/Body/CloseButton");
    // Of the three presses just the one made in play with a hint in hand has filled a cell.
    EXPECT_EQ(player.Blanks().size(), blanks - 1);
}

TEST(OlderCalendar, LocksTheFutureAndContinuesTheDayInProgress)
{
    PanelPlayer player;
    player.MoveTo("DailyMenu");
    EXPECT_EQ(player.TextOf("CurrentDateText"), "March 2025");
    std::map<std::string, SeenObject> days;
    for (const SeenObject& seen : player.Objects()) {
        if (seen.Path.ends_with("/DayText"))
            days[seen.Text] = seen;
    }
    // The 1st is a Saturday and the 7th the Friday after it, so the 1st stands one column further
    // right, although it comes first.
    EXPECT_GT(days["1"].Bounds.x, days["7"].Bounds.x) << "the month begins on a Saturday";
    EXPECT_TRUE(days["7"].Tappable);
    EXPECT_FALSE(days["8"].Tappable);

    player.Tap("PrevButton");
    player.TapText("28");
    // Begin() was not used for this game, so the places and answers have to be gathered here, from
    // the daily record.
    player.Survey("daily");
    EXPECT_EQ(player.Record("daily")["_ActiveGameState"]["DailyTimestamp"].AsInteger(),
              Ticks::FromDate(2025, 2, 28).Count);
    const int cell = player.Blanks().front();
    player.Put(cell, player.Answers[cell]);
    player.Wait(1.5);

    player.MoveTo("DailyMenu");
    // The calendar has to come back at February, since 27 and 28 March are still locked. Another
    // day asks before it replaces the game in progress, while the day being played opens without a
    // question.
    player.TapText("27");
    player.Tap("ButtonCancel");
    player.TapText("28");
    EXPECT_THAT(player.Panels(), ElementsAre("PuzzleMenu"));
    EXPECT_EQ(player.Shown()[cell], player.Answers[cell]);
}

TEST(OlderCups, ACupWonBeforeTheShelfWasEverSeenStandsInItsYear)
{
    PanelPlayer player;
    player.MoveTo("DailyCups");
    EXPECT_TRUE(player.Find("NoUnlockedCups/Label"));

    Json::List reports;
    // Reports for 1 to 27 February leave the 28th as the one day missing, so that winning it
    // completes the month.
    for (int day = 1; day < 28; ++day)
        reports.push_back(
            Json::Object({{"DailyTimestamp", Ticks::FromDate(2025, 2, day).Count}, {"ProgressState", 2}}));
    const Json::List cups{Ticks::FromDate(2025, 1, 1).Count, Ticks::FromDate(2024, 5, 1).Count};
    // The relaunch gives a run in which the cups panel has not been opened. The record is put in
    // place before the calendar is visited.
    player.Restart();
    player.PutRecord("daily",
                     Json::Object({{"_CupList", cups}, {"_Statistics", Json::Object({{"ReportList", reports}})}}));
    player.MoveTo("DailyMenu");
    player.Tap("PrevButton");
    player.TapText("28");
    player.Survey("daily");
    player.FillIn();
    // The text itself is not used. The label has to be found, so the victory is on show before the
    // next line checks that a button is absent.
    player.TextOf("PuzzleRewardLabel");
    EXPECT_FALSE(player.Find("NewGameButton"));
    player.Tap("VictoryView/Root/Body/CloseButton");
    player.Tap("RewardPanel/Root/Body/CloseButton");

    player.Tap("StatsButton");
    EXPECT_EQ(player.TextOf("CupsLabel"), "3");
    player.MoveTo("DailyCups");
    std::vector<std::string> texts;
    for (const SeenObject& seen : player.Objects()) {
        if (!seen.Text.empty())
            texts.push_back(seen.Text);
    }
    // January and February 2025 share one heading, so three cups give two years, the earlier one
    // first.
    EXPECT_THAT(texts, ElementsAre("Trophies", "2024", "2025"));
}

TEST(OlderSettings, SwitchesAndThePaletteAreSavedAtOnce)
{
    PanelPlayer player;
    player.Begin("Easy");
    player.Tap("ThemeButton");
    player.Tap("SepiaToggle");
    EXPECT_EQ(player.Record("settings")["ThemeID"].AsInteger(), 1);

    player.Tap("SettingsButton");
    player.Tap("ShowTimerToggle");
    EXPECT_FALSE(player.Record("settings")["ShowTimer"].AsBool());
    player.MoveTo("Puzzle");
    // Checked a second time because returning to the puzzle must not write the old value back.
    EXPECT_FALSE(player.Record("settings")["ShowTimer"].AsBool());
    EXPECT_FALSE(player.Find("TimerText"));

    player.Tap("SettingsButton");
    player.Tap("MistakeCheckToggle");
    // The game is killed rather than closed, so the switch must have been saved when it was tapped
    // and not on the way out.
    player.KillAndRestart(std::chrono::seconds(1));
    player.Wait(0.5);
    EXPECT_TRUE(player.Record("settings")["MistakeAutoCheck"].AsBool());
    EXPECT_EQ(player.Record("settings")["ThemeID"].AsInteger(), 1);
}

TEST(OlderSettings, TheLanguageChangesAsItsPopupClosesAndTheMailIsEncoded)
{
    PanelPlayer player;
    player.MoveTo("Settings");
    player.Tap("LanguageButton");
    player.Tap("de");
    // Choosing a language in the popup changes nothing yet; the label follows when the popup
    // closes.
    EXPECT_EQ(player.TextOf("LanguageValueLabel"), "English");
    player.Tap("CloseButton");
    EXPECT_EQ(player.TextOf("LanguageValueLabel"), "Deutsch");

    player.Tap("AboutTabButton");
    player.Tap("ContactButton");
    const std::vector<Json> links = player.Events("url");
    ASSERT_EQ(links.size(), 1u);
    // In the encoded subject %5B and %5D are square brackets, %20 is a space and %3A a colon. Line
    // breaks in the mail have to be encoded as well, so a raw one must not appear.
    EXPECT_THAT(links[0]["name"].AsText(),
                AllOf(StartsWith("mailto:"), HasSubstr("?subject=%5BPloventa%5D%20Platform%3AAndroid"),
                      HasSubstr("Graphics%3A"), Not(HasSubstr("\n"))));
}

} // namespace
