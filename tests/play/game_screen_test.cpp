// The game screen around the board, and the tutorial.

#include "play/board_game.h"

#include <fmt/format.h>

namespace {

using testing::Each;
using testing::ElementsAre;

using GameScreen = BoardGame;

TEST_F(GameScreen, APauseHidesTheBoardAndStopsTheClock)
{
    Start();
    const GamePlayer::Digits board = Me.Board();
    Me.Wait(61);
    EXPECT_EQ(Me.TextOf("TimerText"), "1:01");

    Me.Press("TimerButton");
    Me.Wait(120);
    // A pause draws no digits, so every cell reads 0 although the game still has them. The two
    // minutes that pass meanwhile must not show afterwards, when the clock still reads 1:01 or has
    // just moved on to 1:02.
    EXPECT_THAT(Me.Board(), Each(0));
    Me.TapAt({10, 10});
    Me.WaitForBoard();
    EXPECT_EQ(Me.Board(), board);
    EXPECT_THAT(Me.TextOf("TimerText"), testing::AnyOf("1:01", "1:02"));
}

TEST_F(GameScreen, AQuitLosesNeitherTheLastMoveNorTheTimeNorTheUndo)
{
    Start();
    Me.Enter(Empty[0], Solution[Empty[0]]);
    Me.Wait(30);
    // With notes switched on, the next `Enter` writes a note instead of a digit. Thus the last
    // move before the quit is one that `Board` does not show, and `Notes` is asked for it below.
    Me.Press("Notes");
    Me.Enter(Empty[1], Solution[Empty[1]]);
    const GamePlayer::Digits board = Me.Board();
    const std::string time = Me.TextOf("TimerText");

    QuitAndContinue();
    // Elapsed is in whole seconds. Putting `0:` in front gives the clock's text only from 10 to 59
    // seconds, which the half minute above provides for: 31 becomes 0:31.
    EXPECT_EQ("0:" + std::to_string(SavedGame()["Elapsed"].AsInteger()), time);
    Me.WaitForBoard();
    EXPECT_EQ(Me.Board(), board);
    EXPECT_THAT(Notes(Empty[1]), ElementsAre(Solution[Empty[1]]));
    Me.Press("Undo");
    EXPECT_THAT(Notes(Empty[1]), ElementsAre());
}

TEST_F(GameScreen, AHintThatIsFollowedByTheSettingsOutlivesACrash)
{
    Start();
    Me.Press("Hints");
    Me.WaitUntil("the hint", [&] { return Me.Hints() == 2; });
    const GamePlayer::Digits hinted = Me.Board();
    Me.Tap("SettingsButton");
    Me.WaitForScreen("UISettingsScreen");
    Me.Wait(3);

    Me.KillAndRestart();
    Me.Press("ContinueGameButton");
    Me.WaitForBoard();
    EXPECT_EQ(Me.Board(), hinted);
    EXPECT_EQ(SavedGame()["HintsUsed"], 1);
}

TEST_F(GameScreen, AContinuedGameShowsItsOwnTimeFromItsFirstFrame)
{
    Start();
    Me.Wait(61);
    const auto firstTimeShown = [&] {
        std::optional<SeenObject> clock;
        // The assignment inside the condition keeps the object from the very look that first found
        // the clock. Finding it again afterwards could return a later, already corrected time.
        Me.WaitUntil(
            "the clock", [&] { return (clock = Me.Find("TimerText")).has_value(); }, 5);
        return clock->Text;
    };
    Me.LeaveGame();
    Me.Press("ContinueGameButton");
    EXPECT_THAT(firstTimeShown(), testing::StartsWith("1:0"));
    Me.WaitForBoard();

    QuitAndContinue();
    EXPECT_THAT(firstTimeShown(), testing::StartsWith("1:0"));
}

TEST_F(GameScreen, ALoadThatIsLeftStopsAndOneThatIsCoveredStartsNoClock)
{
    Start();
    Me.MakeMistakes(3);
    Me.Choose("RESTART");
    // The restarted board is still loading when the pause covers it. After half a minute and the
    // return to the board, the clock must stand at 0:00 or 0:01, which shows that the load did not
    // start it behind the pause.
    Me.Press("TimerButton");
    Me.Wait(30);
    EXPECT_THAT(Me.Board(), Each(0));
    Me.Press("CloseButton");
    Me.WaitForBoard();
    EXPECT_THAT(Me.TextOf("TimerText"), testing::AnyOf("0:00", "0:01"));

    Me.MakeMistakes(3);
    Me.Choose("RESTART");
    // This time the game is left during the load. No board may turn up on the home screen, and
    // continuing has to give the original empty cells, without the three mistakes, and a clock of
    // at most one second.
    Me.LeaveGame();
    Me.Wait(30);
    EXPECT_TRUE(Me.Look()["board"].IsNull());
    Me.Press("ContinueGameButton");
    Me.WaitForBoard();
    EXPECT_EQ(Me.EmptyCells(), Empty);
    EXPECT_LE(SavedGame()["Elapsed"].AsInteger(), 1);
}

TEST_F(GameScreen, FollowsTheSettingsThatChangeDuringAGame)
{
    Start({{"_ErrorLimitToggle", false}, {"_DifficultyToggle", false}, {"_TimeToggle", false}}, "Hard");
    // Entering this digit wherever the solution has it brings it to nine on the board, which takes
    // its key away. The key must still be gone after the settings have moved the keys.
    const int placed = Solution[Empty.front()];
    for (const int cell : Empty) {
        if (Solution[cell] == placed)
            Me.Enter(cell, placed);
    }
    const int open = Me.EmptyCells().front();
    Me.Press("QuickMarkButton");
    PressKey(Solution[open]);
    EXPECT_FALSE(Me.Find("TimerText"));
    EXPECT_LT(Me.Find("Key1")->Bounds.y, Me.Find("Undo")->Bounds.y);

    Me.Press("SettingsButton");
    Me.WaitForScreen("UISettingsScreen");
    Me.WaitUntil("the board to be covered", [&] { return Me.Look()["board"].IsNull(); });
    for (const char* toggle : {"TimeToggle", "QuickMarkToggle", "NumbersOnTopToggle"})
        Me.ScrollToAndPress(toggle);
    Me.Press("CloseButton");
    Me.WaitForBoard();

    EXPECT_TRUE(Me.Find("TimerText"));
    EXPECT_GT(Me.Find("Key1")->Bounds.y, Me.Find("Undo")->Bounds.y);
    EXPECT_FALSE(Me.Find("Key" + std::to_string(placed))->Tappable);
    Me.TapCell(open);
    EXPECT_EQ(State(open), "Blank_Selected");
}

TEST_F(GameScreen, TheBoardAndTheKeysFitEveryShapeOfDisplay)
{
    Me.Send("ads", {{"banner", true}});
    Start({{"_NumberCountToggle", true}});
    for (const auto& [width, height] : {std::pair{540, 960}, {720, 960}, {540, 1260}}) {
        Me.Send("resize", {{"width", width}, {"height", height}});
        Me.Wait(1);
        // Cell 80 is the last of the last row, so if its lower edge, y plus height, stays above
        // the button, the whole board does.
        const auto corner = FromJsonTree<std::array<float, 4>>(Me.Look()["board"][size_t{80}]["rect"]);
        EXPECT_GE(corner[2], 48);
        EXPECT_LE(corner[1] + corner[3], Me.Find("QuickMarkButton")->Bounds.y);
        for (const SeenObject& object : Me.Objects())
            EXPECT_FALSE(object.Overflow) << object.Path;
        for (const char* button : {"HomeButton", "Key1", "Key9", "Undo", "Hints"})
            EXPECT_TRUE(Me.Find(button)->Tappable) << button << " at " << width << "x" << height;
    }
}

TEST_F(GameScreen, TheTutorialTakesDownTheBannerOfTheGameThatItReplaces)
{
    Me.Send("ads", {{"banner", true}});
    Start();
    // Taking the events empties them, so each call tells only of banner events since the one
    // before, and returns an empty text if there were none. The second answer can therefore not be
    // the old `show`.
    const auto lastBannerEvent = [&] {
        Me.Wait(1);
        std::string last;
        for (const Json& event : Me.Events("ad")) {
            if (event["params"]["type"] == "banner")
                last = event["name"].AsText();
        }
        return last;
    };
    ASSERT_EQ(lastBannerEvent(), "show");

    Me.Press("SettingsButton");
    Me.WaitForScreen("UISettingsScreen");
    Me.ScrollToAndPress("TutorialButton");
    Me.Choose("YES");
    Me.TextOf("BadgeNumber");
    EXPECT_EQ(lastBannerEvent(), "hide");
}

TEST(GameToast, CoversNoControlOnAnyShapeOfDisplayWithOrWithoutABanner)
{
    struct Case {
        int Width;
        int Height;
        bool Banner;
        const char* Language = "en";
    };
    const Case cases[] = {{540, 960, false},  {540, 960, true},  {720, 960, false},     {720, 960, true},
                          {540, 1260, false}, {540, 1260, true}, {540, 960, true, "ar"}};
    for (const Case& shape : cases) {
        const std::string name = fmt::format("{}x{}{} in {}", shape.Width, shape.Height,
                                             shape.Banner ? " with a banner" : "", shape.Language);
        GamePlayer player({"--size", fmt::format("{}x{}", shape.Width, shape.Height), "--locale", shape.Language});
        player.Send("ads", {{"banner", shape.Banner}});
        player.Return();
        player.PutRecord("config_data", Json::Object({{"_CurrentLanguage", shape.Language}}));
        player.StartGame();
        player.WaitForBoard();
        // Auto-complete is offered, with a toast, once few enough cells are left.
        for (size_t spare = player.EmptyCells().size(); spare-- > 0 && player.Screens().front() != Screen::Toast;)
            player.Solve(spare);
        // The loop fills one more cell each time: with 50 empty it solves all but 49, then all but
        // 48. It also ends when nothing is left to spare, so the toast has to be checked here.
        ASSERT_EQ(player.Screens().front(), Screen::Toast) << name;
        player.Wait(0.3);

        // The card reaches past its text by its padding and its icon at the left, and by its padding at the right.
        const Rect text = player.Find("Toast/MessageText").value().Bounds;
        // A text from 170 to 370 gives a card from 108 to 400: 62 further left, and 62 + 30 wider
        // in all.
        const Rect card{text.x - 62, text.Center().y - 32, text.width + 62 + 30, 64};
        for (const SeenObject& object : player.Objects()) {
            EXPECT_TRUE(!object.Control || card.Intersection(object.Bounds).IsEmpty()) << object.Path << " at " << name;
        }
    }
}

TEST(GameAtRest, PaintsOnlyTheTicksOfItsClock)
{
    GamePlayer player({}, Player::Painting::EveryFrame);
    player.StartGame();
    player.Wait(2);
    // Asking for the frames starts a new count, so this drops those of the start. Ten seconds at
    // rest then paint ten frames, one for each change of the clock.
    player.Send("frames");
    player.Wait(10);
    EXPECT_EQ(player.Send("frames")["painted"].AsInteger(), 10);
}

TEST(GameInArabic, RunsItsRowsAndTheWayBackFromTheRightButKeepsTheOrderOfTheDigits)
{
    GamePlayer player({"--locale", "ar"});
    player.Return();
    player.PutRecord("config_data", Json::Object({{"_CurrentLanguage", "ar"}}));
    player.StartGame();
    const auto x = [&](std::string_view name) { return player.Find(name).value().Bounds.Center().x; };
    EXPECT_GT(x("HomeButton"), x("SettingsButton"));
    EXPECT_GT(x("DifficultyText"), x("ErrorsText"));
    EXPECT_GT(x("QuickMarkButton"), 270);
    EXPECT_GT(x("Undo"), x("Hints"));
    EXPECT_LT(x("Key1"), x("Key9"));

    player.LeaveGame();
    for (const char* page : {"DailyButton", "TrophiesButton", "StatisticsButton"}) {
        player.Press(page);
        player.Wait(1);
        EXPECT_GT(x("CloseButton"), 270) << page;
        player.Press("CloseButton");
        player.Wait(1);
    }
}

class Tutorial : public BoardGame {
protected:
    // Row 4 and column 4, counted from 0: 4 * 9 + 4 = 40.
    static constexpr int Centre = 40;

    void SetUp() override
    {
        // `NO` to the first question leads into the tutorial, where `ReachHome` would answer `YES`
        // and go home.
        Me.Choose("NO");
        WaitForPointer("1");
    }

    void WaitForPointer(std::string_view step)
    {
        Me.WaitUntil("the pointer", [&] { return Me.TextOf("BadgeNumber") == step; });
        Me.Wait(0.5);
    }

    int64_t DigitsShown() { return 81 - std::ranges::count(Me.Board(), 0); }
};

TEST_F(Tutorial, LeadsThroughABoxARowAndAColumnToAnOrdinaryGame)
{
    EXPECT_EQ(DigitsShown(), 8);
    EXPECT_FALSE(Me.Find("Undo") || Me.Find("SettingsButton"));
    Me.TapCell(Centre);
    WaitForPointer("2");

    // A second move in the target while the ball bounces is no second step, and a wrong digit is no mistake.
    PressKey(1);
    PressKey(5);
    Me.Wait(3);
    EXPECT_FALSE(Me.Find("BadgeNumber"));
    EXPECT_EQ(DigitsShown(), 13);
    PressKey(6);
    Me.Wait(3);
    EXPECT_EQ(DigitsShown(), 21);
    PressKey(7);

    Me.WaitForBoard();
    Me.Wait(1);
    // The shown digits tell the stage: 8 at first, 13 after the 5, 21 after the 6, and 79 after
    // the 7. Two of the 81 cells are then left for `Win` to fill.
    EXPECT_EQ(DigitsShown(), 79);
    EXPECT_EQ(SavedGame()["Errors"].AsInteger(), 0);
    Me.Win();
}

TEST_F(Tutorial, OneThatIsLeftDoesNotSpareTheNextGameItsMistakes)
{
    Me.LeaveGame();
    EXPECT_FALSE(Me.Find("BadgeNumber"));
    Me.Press("NewGameButton");
    Me.Press("HardButton");
    Me.Choose("YES");
    // A wrong digit cost nothing in the tutorial, so a count of 1/3 shows that its leniency ended
    // with it.
    Me.MakeMistakes(1);
    EXPECT_EQ(Me.TextOf("ErrorsText"), "Mistakes 1/3");
}

} // namespace
