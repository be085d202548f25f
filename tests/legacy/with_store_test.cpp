// The older interface on the real store and services, along the ways that no button of its scene takes.

#include "foundation/config/remote_config_manager.h"
#include "foundation/screens/ui_manager.h"
#include "game/store/sudoku_store.h"
#include "legacy/board/sudoku_puzzle_view.h"
#include "legacy/common/dispatch.h"
#include "legacy/menus/main_menu.h"
#include "legacy/menus/shared_menu.h"
#include "model/progress/statistics_manager.h"
#include "model/settings/settings_v1.h"
#include "services/ads/ads_manager.h"
#include "services/audio/audio_manager.h"
#include "support/canvas_test.h"
#include "theming/theme_manager.h"

namespace Brevanto::Sudoku::Legacy {
namespace {

using Quorrel::Ads::AdsManager;

// Runs panels of the older interface against the store, the ads and the statistics, so that a
// click or an event has its full effect. The constructor brings up the services in order and
// creates the store near the end, and the tests then build the panels they need. Events go in
// through the dispatcher or straight from the store, and results are read from the hints, the
// wins, the banner or the screen stack.
class OlderPanelsWithStore : public CanvasTest {
protected:
    OlderPanelsWithStore()
    {
        // Set before the services start, so that an ad of each kind is ready whenever one is asked
        // for.
        Device.Ads.Fills = {.Banner = true, .Interstitial = true, .Rewarded = true};
        for (const char* service : {"MobileServicesManager", "AssetBundleManager", "LocalizationManager",
                                    "AnalyticsManager", "AttributionManager", "LocalPushManager", "UIManager"})
            Template::FromResources(service).Instantiate();
        RunFrames(2);
        Template::FromResources("RemoteConfigManager").Instantiate<RemoteConfigManager>().Initialize();
        Template::FromResources("AdsManager").Instantiate<AdsManager>().Initialize({}, true, true, true);
        Template::FromResources("AudioManager").Instantiate<Audio::AudioManager>().Initialize();
        Template::FromResources("ThemeManager").Instantiate<ThemeManager>().Initialize();
        StatisticsManager::Instance().Initialize();
        StatisticsManager::LogSession();
        Template::FromResources("SudokuStore").Instantiate();
        RunSeconds(1);
    }

    static SudokuStore& Store() { return *SudokuStore::Instance(); }
    static int Wins() { return StatisticsManager::StatsData().TotalWins(); }

    SudokuPuzzleView& ShowBoardOfANewGame()
    {
        // The one label on the view's own object takes both the time and the error count, since
        // these tests read neither.
        Show(R"(<object name="PuzzleView" stretch="both">
                  <SudokuPuzzleView CellTemplate="legacy/items/cell" _TimerText="@" _ErrorsCountValue="@"
                      _TimeContainer="@Rest" _ErrorsContainer="@Rest" _PuzzleRoot="@Cells" _LinesRoot="@Lines"/>
                  <Label/>
                  <repeat name="Cells Lines Rest"><object name="$name" stretch="both"/></repeat>
                </object>)");
        // The store creates the game on this event, so it must come before the view asks for the
        // current puzzle.
        Dispatch(StartRandomEvent(GameDifficulty::Easy));
        auto& view = The<SudokuPuzzleView>("PuzzleView");
        view.InitializePuzzle(Store().CurrentPuzzle());
        return view;
    }
};

TEST_F(OlderPanelsWithStore, TheAdObserverAsksInTheBoxAndOnlyAYesEarnsHints)
{
    Show(R"(<object name="Observer"><AdsObserver/></object><use template="legacy/popups/message_box"/>)");
    const int32_t before = Store().GlobalHints();
    // The starting hints are read once for both rounds. That works because the cancelled round
    // comes first and must add nothing.
    for (const auto& [button, gain] : {std::pair("ButtonCancel", 0), {"ButtonYes", SettingsV1::AdHintReceived()}}) {
        // The store would drop the request if it were dispatched.
        Store().EmitChanges(HintRequestEvent{});
        RunSeconds(0.5f);
        EXPECT_EQ(The<Label>("Message").Text(), "Watch a short ad to get more.");
        Tap(Named(button));
        // Leaves time for the ad to run and pay after a Yes, and for a wrong payment to show after
        // a Cancel.
        RunSeconds(3);
        EXPECT_EQ(Store().GlobalHints() - before, gain);
        EXPECT_FALSE(Named("Root").IsActiveSelf());
    }
    // Without this, a reward of 0 would let the loop pass although nobody had earned a hint.
    EXPECT_GT(Store().GlobalHints(), before);
}

TEST_F(OlderPanelsWithStore, ADebugSolveWinsOnceAndTheAdObserverHidesTheBanner)
{
    // Created apart from the canvas layout, which the helper below sets up for the board.
    Template::Parse(R"(<object name="Observer"><AdsObserver/></object>)").Instantiate();
    SudokuPuzzleView& view = ShowBoardOfANewGame();
    AdsManager::Instance().RequestBanner();
    view.DebugSolve();
    // The second solve comes before any frame has run, and must not add a second win.
    view.DebugSolve();
    RunSeconds(1);
    // The banner outlasts the solve by at least a second and is gone by the end of the next, so
    // the two checks fix the moment of hiding between them.
    EXPECT_EQ(AdsManager::Instance().GetBannerState(), Quorrel::Ads::BannerState::Showing);
    RunSeconds(1);
    EXPECT_EQ(AdsManager::Instance().GetBannerState(), Quorrel::Ads::BannerState::None);
    EXPECT_EQ(Wins(), 1);
}

TEST_F(OlderPanelsWithStore, AGameThatIsContinuedWithEveryCellRightIsWon)
{
    SudokuPuzzleView& view = ShowBoardOfANewGame();
    view.DebugSolve();
    RunSeconds(1);
    // Hands the view a puzzle whose cells are already right, with no move left to trigger the win.
    // The total must still come to one, not two, although the board was solved just before.
    view.InitializePuzzle(Store().CurrentPuzzle());
    RunSeconds(2);
    EXPECT_EQ(Wins(), 1);
}

TEST_F(OlderPanelsWithStore, TheHomePanelFollowsTransitionsOnlyWhileItIsPushed)
{
    Show(R"(<use template="legacy/menus/main"/>)");
    auto& home = The<MainMenu>("MainMenu");
    // Emits a transition from the main menu to the given state and reports whether the panel's
    // root is active afterwards.
    const auto showsAfter = [&](GameRenderState next) {
        Store().EmitChanges(BeginMenuTransitionEvent(GameRenderState::MainMenu, next));
        return home.Object().Find("Root")->IsActiveSelf();
    };
    home.Setup(UI::ScreenID{"MainMenu"}, {}, {});
    home.OnPush({});
    EXPECT_TRUE(showsAfter(GameRenderState::Settings));
    EXPECT_FALSE(showsAfter(GameRenderState::MainMenu));
    home.OnPop();
    // The root was hidden by the step before, so staying hidden shows that the popped panel no
    // longer reacts to a transition that showed it earlier.
    EXPECT_FALSE(showsAfter(GameRenderState::Settings));
}

TEST_F(OlderPanelsWithStore, TheBarOpensTheSettingsScreenOfTheStack)
{
    UI::UIManager::Instance().Initialize();
    // The bar sits on a bare object with no buttons or labels, so the call itself must reach the
    // stack.
    SceneObject::Create("Bar").Add<SharedMenu>().OpenSettings();
    RunSeconds(1);
    EXPECT_TRUE(UI::UIManager::Instance().IsOnTop(UI::ScreenIDs::SETTINGS_SCREEN));
}

} // namespace
} // namespace Brevanto::Sudoku::Legacy
