/*
 * Drives the game through a fixed route and calls the visitor at each sight. Pressing, settling
 * and visiting are joined in small helpers, and long lists are dragged until nothing moves any
 * more. Each leg starts where the one before left the game, and relies on what it left behind: an
 * unfinished daily game, an unwatched ad, settings still open. Legs can therefore not be reordered
 * or dropped on their own.
 */
#include "play/sweep/tour.h"

#include "engine/data/ticks.h"
#include "model/progress/statistics.h"

#include <fmt/format.h>

namespace {

/// Most of this month solved, and three cups of last year.
Json DailyRecord()
{
    using namespace Brevanto::Sudoku;
    Statistics statistics;
    // All of these days lie before the 24th, which is the tour's today. The gaps leave the month
    // incomplete.
    for (const int day : {1, 2, 3, 5, 6, 8, 9, 10, 11, 13, 15, 16, 19, 20, 22})
        statistics.ReportList.push_back({.ElapsedTime = 3600 + day,
                                         .DailyTimestamp = Ticks::FromDate(2025, 9, day),
                                         .ProgressState = PuzzleProgressState::Solved});
    std::vector cups{Ticks::FromDate(2024, 2, 1), Ticks::FromDate(2024, 9, 1), Ticks::FromDate(2024, 11, 1)};
    // ToJson gives text, which is parsed again so that it nests as a value rather than as a quoted
    // string.
    return Json::Object({{"_Statistics", Json::Parse(ToJson(statistics))}, {"_CupList", Json::Parse(ToJson(cups))}});
}

} // namespace

Tour::Tour(GamePlayer& player, Preparation prepare, Visitor visit)
    : Me_(player), Prepare_(std::move(prepare)), Visit_(std::move(visit))
{
}

void Tour::Walk()
{
    FirstSession();
    ComeBackAsARegular();
    // A banner comes with the first game, and stays for the menus.
    Calendar();
    GiftAndTrophies();
    Statistics();
    Settings();
    PagesBelowSettings();
    StartOfAGame();
    SetbacksOfAGame();
    TutorialToItsEnd();
}

void Tour::FirstSession()
{
    Prepare_();
    Me_.WaitForScreen(Screen::Message);
    See("welcome");
    Me_.Press("OtherButton");
    Me_.TextOf("LoadingText");
    // Settles for 0.1 seconds instead of the usual 0.6, because loading passes without a press.
    See("loading", 0.1);
    Me_.TextOf("BadgeNumber");
}

void Tour::ComeBackAsARegular()
{
    Me_.Restart();
    Me_.Return(0, 2);
    Me_.PutRecord("daily", DailyRecord());
    // The restart began another run, so theme, language and banner have to be set again before
    // home is reached.
    Prepare_();
    Me_.Send("ads", {{"rewarded", true}});
    Me_.ReachHome();
    See("home", 1);
}

void Tour::Calendar()
{
    Me_.Press("DailyButton");
    Me_.Press("PlayButton");
    Me_.Solve(2);
    Me_.TextOf("AutoCompleteButton");
    See("daily_game", 2);
    Me_.LeaveGame();

    Open("DailyButton", "calendar", 1);
    // The daily game played above was left unfinished, so Play asks about continuing it.
    Open("PlayButton", "continue_daily");
    Me_.Press("LastButton");
    Open("LeftButton", "calendar_month_before", 1);
    Me_.Press("CloseButton");
}

void Tour::GiftAndTrophies()
{
    Open("DailyGiftButton", "gift", 3);
    Me_.Press("CollectButton");
    Me_.WaitForScreen(Screen::Home);
    See("home_after_gift");

    Open("TrophiesButton", "no_trophies");
    Open("YearTab", "trophies", 1);
    Me_.Press("CloseButton");
}

void Tour::Statistics()
{
    Me_.Press("StatisticsButton");
    for (const char* tab : {"Daily", "VeryEasy", "Easy", "Medium", "Hard", "VeryHard", "GrandMaster"}) {
        // Gives names such as "statistics_Daily", to which scrolling adds "_2" and so on for
        // further screenfuls.
        const std::string sight = fmt::format("statistics_{}", tab);
        Open(fmt::format("{}Tab", tab), sight, 1.5);
        ScrollToEnd("PanelsScroll", sight);
    }
    Me_.Press("CloseButton");
}

void Tour::Settings()
{
    Open("SettingsButton", "settings");
    Open("StoreTab", "store", 1);
    Me_.Press("SettingsTab");
    Open("ThemesButton", "themes");
    Me_.Press("CloseButton");
    Open("LanguageButton", "languages");
    ScrollToEnd("LanguageScroll", "languages");
    Me_.Press("CloseButton");
    // The list of languages must be gone before the settings behind it are scrolled and compared.
    Me_.Wait(0.6);
    // Leaves the settings open at their end, where the next leg presses its buttons without
    // scrolling.
    ScrollToEnd("SettingsScroll", "settings");
}

void Tour::PagesBelowSettings()
{
    Open("MoreGamesButton", "more_games");
    Me_.Press("CloseButton");

    Open("RateAppButton", "rate_us", 3.5);
    Me_.Press("Heart2");
    Open("_SendRateButton", "feedback", 1);
    Me_.Press("CloseButton");
    // Both pages have a button of this name, so the press waits until the settings are in front
    // again.
    Me_.WaitForScreen("UISettingsScreen");
    Me_.Press("CloseButton");
}

void Tour::StartOfAGame()
{
    Open("NewGameButton", "difficulty");
    Open("MediumButton", "replace_game");
    Me_.Press("MainButton");
    Me_.TextOf("RewardButton");
    See("extra_hints");
    // Declines the extra hints, which keeps the loaded ad for the moment when the hints have run
    // out.
    Me_.Press("OtherButton");
    Me_.WaitForScreen(Screen::Mission);
    See("mission");
    Me_.Press("PlayButton");
    Me_.WaitForBoard();
    See("game");
    Open("TimerButton", "pause");
    Me_.Press("CloseButton");
}

void Tour::SetbacksOfAGame()
{
    // Uses up every hint, so that the next press finds none. Each one is a sight of its own under
    // the same name.
    while (Me_.Hints() > 0) {
        Me_.WaitForBoard();
        Open("Hints", "hint", 0.3);
        Me_.Wait(2);
    }
    Open("Hints", "no_hints");
    // Watching the one ad that was loaded leaves none for a second chance.
    Me_.Send("ads", {{"rewarded", false}});
    Me_.Press("RewardButton");
    Me_.Wait(2);

    Me_.MakeMistakes(3);
    Me_.WaitForScreen(Screen::Message);
    See("game_over");
    Open("AdButton", "no_ad");
    Me_.Press("MainButton");
    // One message lies over another with the same button names, so the upper one needs time to go.
    Me_.Wait(0.6);
    Me_.Press("OtherButton");
    Me_.Wait(1);
}

void Tour::TutorialToItsEnd()
{
    Me_.Press("SettingsButton");
    Me_.Wait(0.6);
    Me_.ScrollToAndPress("TutorialButton");
    See("replay_tutorial");
    Me_.Press("MainButton");
    Me_.TextOf("BadgeNumber");
    See("tutorial");
    // Cells count from 0 row by row, so 40 is row 4, column 4: the middle of the board.
    Me_.TapCell(40);
    See("tutorial_key");
    for (const char* key : {"Key5", "Key6", "Key7"}) {
        Me_.Press(key);
        Me_.Wait(3);
    }
    Me_.Win();
    Me_.TextOf("Toast");
    See("reward", 0.5);
    Me_.WaitForScreen(Screen::Finish);
    See("finish", 2);
}

void Tour::See(const std::string& sight, double settleSeconds)
{
    Me_.Wait(settleSeconds);
    Visit_(sight);
}

void Tour::Open(std::string_view button, const std::string& sight, double settleSeconds)
{
    Me_.Press(button);
    See(sight, settleSeconds);
}

// The caller has already seen the first screenful, hence the count from 2. A list that fits its
// area does not move and adds no sight.
void Tour::ScrollToEnd(std::string_view list, const std::string& sight)
{
    const auto heights = [this] {
        std::vector<long> all;
        for (const SeenObject& object : Me_.Objects())
            all.push_back(std::lround(object.Bounds.y));
        return all;
    };
    // The drag covers 70 percent of this height, so successive screenfuls overlap: in a list 800
    // high it runs from 680 to 120, a distance of 560.
    const Rect area = Me_.Find(list).value().Bounds;
    for (int screenful = 2;; ++screenful) {
        const std::vector<long> before = heights();
        // By the margin, which holds no slider, and slowly, so that the list does not run on past what is unseen.
        Me_.Drag({area.x + 8, area.y + area.height * 0.85f}, {area.x + 8, area.y + area.height * 0.15f}, 1.5);
        Me_.Wait(1.5);
        // Unchanged heights of all objects, rounded to whole pixels, mean that the end was
        // reached.
        if (heights() == before)
            return;
        Visit_(fmt::format("{}_{}", sight, screenful));
    }
}
