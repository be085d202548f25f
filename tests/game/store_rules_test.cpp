// The store's rules that take too long to reach by play: rewards, the spacing of offers and the remote copy.

#include "engine/assets/template.h"
#include "foundation/config/remote_config_manager.h"
#include "game/store/offers.h"
#include "game/store/sudoku_store.h"
#include "model/progress/statistics_manager.h"
#include "support/scene_test.h"

#include <gmock/gmock.h>

namespace Brevanto::Sudoku {
namespace {

// Runs the store and its services on a simulated device and checks what it pays, when it makes an
// offer and what it takes from remote values. Each test calls Start first, which puts the remote
// values in place, brings up the services and creates the store last. The test then edits the
// store's data or dispatches events, and reads the outcome from the hints, the current puzzle
// manager or the device's journal.
class StoreRules : public SceneTest {
protected:
    /// A first session, up to the arrival of these remote values. There are no screens.
    SudokuStore& Start(const Json::Members& remote = {})
    {
        Device.Settings.Set("remote_config", Device.Temp.Put("remote.json", Json(remote).Dump()).string());
        Remote_.emplace();
        for (const char* service : {"MobileServicesManager", "AssetBundleManager", "LocalizationManager",
                                    "AnalyticsManager", "AdsManager", "AttributionManager", "LocalPushManager"})
            Template::FromResources(service).Instantiate();
        RunFrames(2);
        Template::FromResources("RemoteConfigManager").Instantiate<RemoteConfigManager>().Initialize();
        RunFrames(10);
        StatisticsManager::Instance().Initialize();
        StatisticsManager::LogSession();
        return Template::FromResources("SudokuStore").Instantiate<SudokuStore>();
    }

private:
    std::optional<Platform::JsonRemoteConfig> Remote_;
};

TEST_F(StoreRules, AWinPaysByItsKind)
{
    SudokuStore& store = Start({{"r_default_reward_hints", "2"}});
    SKDispatcher::Instance().Dispatch(StartDailyEvent(Device.Clock.Today()));
    SudokuPuzzle& game = *store.CurrentPuzzle();

    using enum RewardType;
    // Paid is the gain in global hints, with the reward type the game is left holding. A mission
    // adds 1 to the cup's 30 and turns the type into Mission; a cup set to -5 pays 0 instead of
    // taking hints away; a replay pays 0 even with a mission.
    const struct {
        const char* What;
        RewardType Earned;
        int32_t CupHints;
        PuzzleMission Challenge;
        bool IsReplay;
        std::pair<int32_t, RewardType> Paid;
    } cases[] = {
        {"a plain win", None, 30, PuzzleMission::None, false, {2, Hints}},
        {"a cup", DailyMonthCup, 30, PuzzleMission::None, false, {30, DailyMonthCup}},
        {"a cup that is worth nothing", DailyMonthCup, -5, PuzzleMission::None, false, {0, None}},
        {"a cup and a mission", DailyMonthCup, 30, PuzzleMission::NoErrors, false, {31, Mission}},
        {"a replay", None, 30, PuzzleMission::NoErrors, true, {0, None}},
    };
    for (const auto& [what, earned, cupHints, challenge, isReplay, paid] : cases) {
        SCOPED_TRACE(what);
        store.ConfigData().DailyCupRewardHints = cupHints;
        game.RewardType = earned;
        game.Mission = challenge;
        game.IsReplay = isReplay;
        const int32_t before = store.GlobalHints();
        // The call pays as well as calculates: it moves the global hints and rewrites the game's
        // reward type, which the next check reads.
        EXPECT_EQ(store.CalculateRewardedHints(), paid.first);
        EXPECT_EQ(std::pair(store.GlobalHints() - before, game.RewardType), paid);
    }
}

TEST_F(StoreRules, AnOfferWaitsForEnoughGamesAndThenForItsInterval)
{
    ControlVariable& mission = Start().ConfigData().Mission;
    std::string offered;
    for (int games = 0; games < 7; ++games) {
        // The question comes before the game is logged, so character n is the answer after n
        // games: no at 0 and 1, yes at 2, no at 3 because the last offer is one game old, then yes
        // at 4 and 6.
        offered += TakeOfferIfDue(mission) ? 'x' : '.';
        StatisticsManager::LogGameOver(false, false);
    }
    EXPECT_EQ(offered, "..x.x.x");
}

TEST_F(StoreRules, RemoteValuesAreMadeSoundAndTheAnimationDefaultAppliesOnce)
{
    SudokuStore& store = Start({{"r_starting_hints", "7"},
                                {"r_missions", R"({"no_error_mission_odds":120,"time_limit_mission_odds":40})"},
                                {"r_game_default_settings", R"({"Numbers_On_Top":false,"Board_Animations":0})"}});
    EXPECT_EQ(store.GlobalHints(), 7);
    EXPECT_EQ(store.ConfigData().MissionNoErrorsOdds, 50);
    EXPECT_FALSE(store.SettingsData().NumbersOnTopToggle);
    EXPECT_FALSE(store.SettingsData().ExtraAnimationsToggle);

    // The player's choice now differs from the remote default. A second arrival of the same values
    // must neither switch it back nor touch the hints.
    store.SettingsData().ExtraAnimationsToggle = true;
    RemoteConfigManager::OnRemoteConfigUpdated().Raise();
    EXPECT_TRUE(store.SettingsData().ExtraAnimationsToggle);
    EXPECT_EQ(store.GlobalHints(), 7);
}

TEST_F(StoreRules, APushMessageTakesThePlayerToAGameOnlyFromHome)
{
    SudokuStore& store = Start();
    SKDispatcher::Instance().Dispatch(StartRandomEvent(GameDifficulty::Easy));
    SKDispatcher::Instance().Dispatch(StartDailyEvent(Device.Clock.Today()));
    const IPuzzleManager* daily = store.CurrentPuzzleManager();
    const RegisterOpenParams toRandomGame({AppOpenType::Navigate, 3});

    // The same message is sent twice and the render state alone differs: it is ignored during a
    // transition and followed from the main menu.
    store.SetRenderState(GameRenderState::Transitioning);
    SKDispatcher::Instance().Dispatch(toRandomGame);
    EXPECT_EQ(store.CurrentPuzzleManager(), daily);
    store.SetRenderState(GameRenderState::MainMenu);
    SKDispatcher::Instance().Dispatch(toRandomGame);
    EXPECT_EQ(store.CurrentPuzzleManager(), &store.RandomPuzzleManager());
}

TEST_F(StoreRules, ATopRatingOpensTheStorePageUnlessTheReviewPromptTookTheFocus)
{
    Device.Settings.Set("store_url", "https://a.example/store");
    SudokuStore& store = Start();
    Device.Journal.Take();

    store.RedirectAppRaterToStore();
    // Losing the focus and regaining it is how a review prompt shows itself to the app; the
    // pending redirect is then dropped.
    Loop.SetInBackground(true);
    Loop.SetInBackground(false);
    RunSeconds(1);
    EXPECT_THAT(Device.Journal.Names("url"), testing::IsEmpty());

    store.RedirectAppRaterToStore();
    RunSeconds(1);
    // Exactly one page also shows that the first redirect did not fire late.
    EXPECT_THAT(Device.Journal.Names("url"), testing::ElementsAre("https://a.example/store"));
}

} // namespace
} // namespace Brevanto::Sudoku
