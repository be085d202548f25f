// The settings screen, and the screens that it leads to.

#include "play/board_game.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;

// Dismiss waits for this screen after closing a message, so it can be used only while the settings
// lie underneath.
class Settings : public BoardGame {
protected:
    static constexpr char Name[] = "UISettingsScreen";

    // Presses the button on whichever screen is up, so it serves from home and from a running game
    // alike.
    void Open()
    {
        Me.Press("SettingsButton");
        Me.WaitForScreen(Name);
        Me.Wait(0.5);
    }

    void OpenFromHome(int wins = 0)
    {
        Me.Return(3, wins);
        Open();
    }

    // The restart leaves the screen that was open, so this must come before OpenFromHome.
    void Configure(std::string_view settings) { Me.Restart({"--settings", Me.Temp.Put("settings.json", settings)}); }

    /// `share` is how far along the slider, from 0 to 1.
    void Slide(float share)
    {
        // The drag starts from the middle whatever the limit is, and ends on an edge for 0 or 1: a
        // slider at x 100 with width 200 is let go at 100 or 300. The slider must be on screen,
        // which needs the error limit switched on.
        const Rect slider = Me.Find("ErrorLimitSlider")->Bounds;
        Me.Drag(slider.Center(), {slider.x + slider.width * share, slider.Center().y});
        Me.Wait(1);
    }

    /// Answers whether the message was up.
    bool Dismiss(const std::string& key)
    {
        // A message gets this second to appear, so false means that none had come up by its end.
        Me.Wait(1);
        if (Me.Screens().front() != Screen::Message)
            return false;
        // A wrong text is reported but not fatal: the message is still closed and the answer is
        // still true.
        EXPECT_EQ(Me.TextOf("_MessageText"), Me.Text(key));
        Me.Choose("CLOSE");
        Me.WaitForScreen(Name);
        return true;
    }

    std::vector<std::string> LinksOpened()
    {
        Me.Wait(1);
        std::vector<std::string> links;
        for (const Json& event : Me.Events("url"))
            links.push_back(event["name"].AsText());
        return links;
    }

    /// As it is saved when the game quits.
    Json Kept(std::string record)
    {
        // A restart makes the game quit first, and so save. It also leaves the settings screen, so
        // tests call this last.
        Me.Restart();
        return Me.Record(std::move(record));
    }
};

TEST_F(Settings, OpeningReportsNothingAndOnlyATappedSwitchIsLogged)
{
    // Both switches are saved as on, yet the last check finds _NumberCountToggle off, although the
    // test never taps it. A change made without a tap must not show up as a Setting_ event.
    Me.PutRecord("settings_data", Json::Object({{"_ProgressionBarToggle", true}, {"_NumberCountToggle", true}}));
    OpenFromHome();
    EXPECT_THAT(Me.Analytics(), Not(Contains(StartsWith("Setting_"))));

    // The limit starts switched on, so the first tap hides the slider and the second brings it
    // back. Those two taps account for both logged events.
    Me.Press("ErrorLimitToggle");
    Me.Wait(1);
    EXPECT_FALSE(Me.Find("ErrorLimitSlider"));
    Me.Press("ErrorLimitToggle");
    EXPECT_FALSE(Dismiss("SETTING_CHANGED_MESSAGE")) << "No game is in progress";
    EXPECT_TRUE(Me.Find("ErrorLimitSlider"));
    EXPECT_THAT(Me.Analytics(), ElementsAre("Setting_Errors_Changed", "Setting_Errors_Changed"));
    EXPECT_EQ(Kept("settings_data")["_NumberCountToggle"], false);
}

TEST_F(Settings, TheSliderRunsFromOneToTenAndWarnsOnceThatItIsForTheNextGame)
{
    Start();
    Open();
    Slide(1);
    EXPECT_TRUE(Dismiss("SETTING_CHANGED_MESSAGE"));
    // The slider has to finish at 1, because the new game below takes its limit from there and
    // must show 0/1. The game in progress still shows 0/3.
    for (const auto& [share, limit] : {std::pair{1.0f, "10"}, {0.0f, "1"}}) {
        Slide(share);
        EXPECT_FALSE(Dismiss("SETTING_CHANGED_MESSAGE"));
        EXPECT_EQ(Me.TextOf("ErrorLimitText"), limit);
    }
    Me.Press("CloseButton");
    EXPECT_EQ(Me.TextOf("ErrorsText"), "Mistakes 0/3");

    Me.LeaveGame();
    Me.Press("NewGameButton");
    Me.Press("EasyButton");
    Me.Choose("YES");
    EXPECT_EQ(Me.TextOf("ErrorsText"), "Mistakes 0/1");
}

TEST_F(Settings, ALimitSwitchedOnDuringAGameIsAnnouncedOnceAndSparesThatGame)
{
    Start({{"_ErrorLimitToggle", false}});
    Open();
    // The taps switch the limit on, off and on again. The number must be odd: with the limit off
    // at the end, the three mistakes below would prove nothing.
    for (const bool announced : {true, false, false}) {
        Me.Press("ErrorLimitToggle");
        EXPECT_EQ(Dismiss("SETTING_CHANGED_MESSAGE"), announced);
    }
    Me.Press("CloseButton");
    Me.MakeMistakes(3);
    Me.Wait(3);
    EXPECT_THAT(Me.Screens(), ElementsAre(Screen::Game));
}

TEST_F(Settings, TheStoreTabPaysForAnAdThatIsWatchedAndThenCloses)
{
    OpenFromHome();
    Me.Press("StoreTab");
    Me.Press("WatchAdButton");
    EXPECT_TRUE(Dismiss("NO_AD_AVAILABLE"));

    // An ad is now on offer but is not watched to its end, so the hints must stay at 3. Once it is
    // watched they become 3 + 2 = 5.
    Me.Send("ads", {{"rewarded", true}, {"watch", false}});
    Me.Wait(90);
    Me.Press("WatchAdButton");
    Me.Wait(3);
    EXPECT_THAT(Me.Analytics(), Contains("Rewarded_Failed"));
    EXPECT_EQ(Me.Hints(), 3);

    Me.Send("ads", {{"watch", true}});
    EXPECT_EQ(Me.TextOf("WatchAdButton/Subtitle"), "+2 hints");
    Me.Press("WatchAdButton");
    Me.WaitForScreen(Screen::Home);
    EXPECT_EQ(Me.Hints(), 5);

    // Opening again must lead to the switches, not back to the store tab.
    Open();
    EXPECT_TRUE(Me.Find("MusicToggle")->Tappable);
    EXPECT_FALSE(Me.Find("WatchAdButton"));
}

TEST_F(Settings, LanguageAndThemeChangeAtATapAndAreKept)
{
    OpenFromHome();
    Me.Press("LanguageButton");
    Me.Wait(1);
    Me.TapText("Deutsch");
    EXPECT_EQ(Me.TextOf("Header/Titles/_Title"), "Sprache");
    Me.Press("CloseButton");
    Me.WaitForScreen(Name);
    EXPECT_EQ(Me.TextOf("MusicToggle"), "Musik");

    // Drops the events gathered so far, so that only those of the theme are counted below.
    Me.Events();
    Me.Press("ThemesButton");
    Me.Press("Dark");
    // Choosing the theme that is already on changes nothing, so two taps must give one event.
    Me.Press("Dark");
    const std::vector<Json> events = Me.Events("analytics");
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0]["params"]["from"], "White");
    EXPECT_EQ(events[0]["params"]["to"], "Dark");
    Me.Press("CloseButton");

    // The first pass checks the screen as the taps left it, the second what a restart has loaded.
    for (int run = 0; run < 2; ++run) {
        EXPECT_EQ(Me.TextOf("LanguageText"), "Deutsch");
        EXPECT_EQ(Me.TextOf("ThemesText"), "Dunkel");
        Me.Restart();
        Open();
    }
}

TEST_F(Settings, SwitchesAThemeAndAWinOutliveAKillSoonAfter)
{
    Start();
    Me.Solve(1);
    Open();
    Me.Press("MusicToggle");
    Me.Press("ErrorLimitToggle");
    Me.Press("ThemesButton");
    Me.Press("Dark");
    Me.Press("CloseButton");
    Me.WaitForScreen(Name);
    Me.Press("CloseButton");
    Me.Solve();
    Me.Wait(2);

    // A kill leaves no quit in which to save, unlike Restart, so all that is found below was
    // written while the game was still running. The two sessions are the one killed and the one
    // after it.
    Me.KillAndRestart(std::chrono::seconds(1));
    const Json settings = Me.Record("settings_data");
    EXPECT_FALSE(settings["_MusicToggle"].AsBool());
    EXPECT_FALSE(settings["_ErrorLimitToggle"].AsBool());
    const Json stats = Me.Record("stats_data");
    EXPECT_EQ(stats["_TotalWinsRandom"].AsInteger(), 1);
    EXPECT_EQ(stats["_TotalGames"].AsInteger(), 1);
    EXPECT_EQ(stats["_TotalSessions"].AsInteger(), 2);
    Me.ReachHome();
    Open();
    EXPECT_EQ(Me.TextOf("ThemesText"), "Dark");
}

TEST_F(Settings, AsShippedThePrivacyPageIsLocalAndThereAreNoOtherGames)
{
    OpenFromHome();
    Me.ScrollToAndPress("PrivacyPolicyButton");
    const std::vector<std::string> links = LinksOpened();
    ASSERT_THAT(links, ElementsAre(StartsWith("file:///")));
    EXPECT_THAT(links[0], EndsWith("/content/pages/privacy.html"));

    Me.Press("MoreGamesButton");
    Me.WaitForScreen("UIMoreGamesScreen");
    Me.Wait(0.5);
    EXPECT_TRUE(Me.Find("EmptyNotice/Slogan"));
    EXPECT_FALSE(Me.Find("GameEntry"));
}

TEST_F(Settings, LinksAndOtherGamesComeFromTheSettingsFile)
{
    // The first game has no link and must therefore not be listed. The second has one, which is
    // enough to replace the empty notice.
    Configure(R"({"privacy_policy_url": "https://a.example/privacy", "support_email": "help@a.example",
                  "more_games": [{"name": "Unreleased"}, {"name": "Tiles", "link": "https://a.example/tiles"}]})");
    OpenFromHome();
    Me.ScrollToAndPress("PrivacyPolicyButton");
    Me.Press("ContactUsButton");
    Me.Press("MoreGamesButton");
    Me.WaitForScreen("UIMoreGamesScreen");
    Me.Wait(0.5);
    EXPECT_EQ(std::ranges::count(Me.Objects(), "Unreleased", &SeenObject::Text), 0);
    EXPECT_FALSE(Me.Find("EmptyNotice/Slogan"));
    Me.TapText("Tiles");
    EXPECT_THAT(LinksOpened(), ElementsAre("https://a.example/privacy", StartsWith("mailto:help@a.example?subject="),
                                           "https://a.example/tiles"));
}

TEST_F(Settings, TheSeventhTapOnTheVersionLetsTheDigitsFly)
{
    OpenFromHome();
    Me.ScrollToAndPress("VersionText");
    // The press above is the first tap. Each pass looks before it taps, so the pass with `taps` at
    // 6 finds no digit after six taps and then makes the seventh.
    for (int taps = 1; taps < 7; ++taps) {
        Me.Wait(0.2);
        EXPECT_FALSE(Me.Find("_Number/Label"));
        Me.Tap("VersionText");
    }
    Me.WaitUntil("a digit", [&] { return Me.Find("_Number/Label").has_value(); });
}

class RateUs : public Settings {
protected:
    void OpenRating()
    {
        OpenFromHome(4);
        Me.ScrollToAndPress("RateAppButton");
        Me.WaitForScreen(Screen::RateUs);
        // Clears earlier events, because SendRating takes the first one it finds to be that of the
        // rating.
        Me.Events();
    }

    int64_t SendRating()
    {
        Me.Press("_SendRateButton");
        // `at` throws if nothing was reported, so a lost event fails the test.
        return Me.Events("analytics").at(0)["params"]["amount"].AsInteger();
    }
};

TEST_F(RateUs, TheFiveHeartsThatItOffersLeadToTheStore)
{
    Configure(R"({"store_url": "https://a.example/store"})");
    OpenRating();
    Me.Wait(3);
    EXPECT_EQ(SendRating(), 5);
    EXPECT_THAT(LinksOpened(), ElementsAre("https://a.example/store"));
    EXPECT_EQ(Me.Screens().front(), Name);
    EXPECT_EQ(Kept("config_data")["_AppRater_GamesWhenShown"], 4);
}

TEST_F(RateUs, AHeartCountsFromItsTapAndWithNoStoreNothingOpens)
{
    OpenRating();
    // Tapped and sent without waiting for the hearts to fill by themselves.
    Me.Tap("Heart5");
    EXPECT_EQ(SendRating(), 5);
    EXPECT_THAT(LinksOpened(), IsEmpty());
}

TEST_F(RateUs, FewerHeartsLeadToAMailThatTheFeedbackCannotAlter)
{
    OpenRating();
    // The opening's fill to five is under way, and would end before the rating is sent.
    Me.Wait(1.5);
    Me.Tap("Heart1");
    // Long enough for a fill that the tap had failed to stop to reach five and spoil the rating.
    Me.Wait(3);
    EXPECT_EQ(SendRating(), 1);

    Me.Press("_SendFeedbackButton");
    EXPECT_THAT(LinksOpened(), IsEmpty());
    Me.Press("_FeedbackTextField");
    Me.Send("type", {{"text", "Meh &cc=x"}});
    Me.Press("_SendFeedbackButton");
    // The typed space, ampersand and equals sign arrive as %20, %26 and %3D, so they stay in the
    // body and cannot add a cc field to the mail.
    EXPECT_THAT(LinksOpened(), ElementsAre(AllOf(HasSubstr("?subject=Feedback%20Ploventa%20%20Platform"),
                                                 EndsWith("&body=Meh%20%26cc%3Dx"))));
    EXPECT_EQ(Me.Screens().front(), Name);
    // From the same four wins, one heart leaves 8 here where five hearts left 4.
    EXPECT_EQ(Kept("config_data")["_AppRater_GamesWhenShown"], 8);
}

class TutorialButton : public Settings {
protected:
    void PressIt()
    {
        Open();
        Me.ScrollToAndPress("TutorialButton");
    }

    void ExpectTheTutorial()
    {
        // Only the game may remain on the stack, so the settings and any question must have
        // closed, and the tutorial must have been started once, not twice.
        EXPECT_EQ(Me.TextOf("BadgeNumber"), "1");
        EXPECT_THAT(Me.Screens(), ElementsAre(Screen::Game));
        EXPECT_TRUE(Me.Find("HomeButton")->Tappable);
        EXPECT_THAT(Me.Analytics(), Contains("TUTORIAL_STARTED").Times(1));
    }
};

TEST_F(TutorialButton, WithNoGameItAsksNothingAndTheTutorialNeverGetsALimit)
{
    Me.Return();
    PressIt();
    ExpectTheTutorial();

    Me.LeaveGame();
    Open();
    Me.Press("CloseButton");
    Me.Press("ContinueGameButton");
    Me.WaitForBoard();
    // Opening the settings over the paused tutorial must not hand it an error limit when it goes
    // on.
    EXPECT_FALSE(Me.Find("ErrorsText"));
}

TEST_F(TutorialButton, OverAGameItAsksFirst)
{
    Start();
    PressIt();
    Me.Choose("YES");
    ExpectTheTutorial();
}

TEST_F(TutorialButton, AfterAGameWasLeftForHomeItAsksAndStillStarts)
{
    Start();
    Me.LeaveGame();
    PressIt();
    Me.Choose("YES");
    ExpectTheTutorial();
}

TEST_F(TutorialButton, AfterARelaunchItAsksBeforeItReplacesTheSavedGame)
{
    Start();
    Me.Restart();
    // Read after the relaunch, so that it compares the game before and after the question and
    // nothing that the restart itself may write.
    const Json saved = SavedGame();
    PressIt();
    Me.Choose("NO");
    Me.WaitForScreen(Name);
    EXPECT_EQ(SavedGame(), saved);
}

} // namespace
