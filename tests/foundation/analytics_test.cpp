// The managers of analytics, attribution, mobile services and the social network.

#include "engine/assets/template.h"
#include "foundation/analytics/analytics_manager.h"
#include "foundation/analytics/attribution_manager.h"
#include "foundation/analytics/internet_checker.h"
#include "foundation/analytics/mobile_services_manager.h"
#include "foundation/analytics/social_network_manager.h"
#include "support/loopback_server.h"
#include "support/scene_test.h"

#include <gmock/gmock.h>

namespace Brevanto {
namespace {

using Hub = Analytics::AnalyticsManager;
using Sudoku::AppOpenParams;
using Sudoku::AppOpenType;
using testing::ElementsAre;
using testing::IsEmpty;
using STATUS = MobileServicesManager::STATUS;

struct AnalyticsTest : SceneTest {
    using SceneTest::SceneTest;

    template <typename Service>
    static Service& Create()
    {
        return Template::FromResources(ShortTypeName(typeid(Service))).Instantiate<Service>();
    }

    /// What went out since the last call.
    std::vector<std::string> Sent()
    {
        std::vector<std::string> lines;
        // A line reads as back end, event name and, unless they are null, the parameters as JSON.
        for (const auto& [kind, name, params] : Device.Journal.Take())
            lines.push_back(kind + " " + name + (params.IsNull() ? "" : " " + params.Dump()));
        return lines;
    }
};

TEST_F(AnalyticsTest, AnEventReachesEachReadyBackEndBeforeTheNextEvent)
{
    Hub& hub = Create<Hub>();
    Create<SocialNetworkManager>();
    hub.LogPrivacy();
    // The social network is not ready before a frame has run. The event is not kept for it either:
    // the next check does not find it.
    EXPECT_THAT(Sent(), ElementsAre("analytics Privacy"));

    RunFrames(1);
    hub.LogShowRewardedHintDaily();
    // One call logs two events, and the first reaches both back ends before the second goes to
    // either.
    EXPECT_THAT(Sent(), ElementsAre("analytics Rewarded_Success", "social Rewarded_Success",
                                    "analytics Hint_for_ad_daily", "social Hint_for_ad_daily"));

    // Five billion does not fit in 32 bits, so the amount has to stay in a wider type all the way.
    hub.LogLTV(5'000'000'000, "EUR", 2, "unit", "net");
    const std::string event =
        R"( paid_ad_impression {"valuemicros":5000000000,"currency":"EUR","precision":2,"adunitid":"unit","network":"net"})";
    EXPECT_THAT(Sent(), ElementsAre("analytics" + event, "social" + event));

    hub.LogScreen("Home");
    // Screens given by name go to analytics alone, even though the social network is ready by now.
    EXPECT_THAT(Sent(), ElementsAre(R"(analytics screen_view {"screen_name":"Home"})"));
    EXPECT_THROW(hub.LogEvent("Twice", {{"id", 1}, {"id", 2}}), std::invalid_argument);
}

TEST_F(AnalyticsTest, ArgumentsChooseTheEventAndItsParameters)
{
    using enum Hub::GAME_MODE;
    Hub& hub = Create<Hub>();
    // The mode picks both the event and its parameter: RANDOM sends the difficulty and DAILY the
    // day, while CAMPAIGN shares the event of RANDOM but sends neither. The amount of a rating
    // goes out only with STARS.
    const std::pair<std::function<void()>, std::string> cases[] = {
        {[&] { hub.LogPuzzleSolved(RANDOM, "Easy", "7"); }, R"(Random_Puzzle_Solved {"difficulty":"Easy"})"},
        {[&] { hub.LogPuzzleSolved(DAILY, "Easy", "7"); }, R"(Daily_Puzzle_Solved {"day":"7"})"},
        {[&] { hub.LogPuzzleSolved(CAMPAIGN, "Easy", "7"); }, "Random_Puzzle_Solved"},
        {[&] { hub.LogPuzzleLost(RANDOM, "Easy", "7"); }, R"(Random_Puzzle_Lost {"difficulty":"Easy"})"},
        {[&] { hub.LogPuzzleLost(DAILY, "Easy", "7"); }, R"(Daily_Puzzle_Lost {"day":"7"})"},
        {[&] { hub.LogAppRater(Hub::APPRATER::STARS, 4); }, R"(AppRater_RateGiven {"amount":4})"},
        {[&] { hub.LogAppRater(Hub::APPRATER::OPEN_STORE, 4); }, "AppRater_OpenStore"},
        {[&] { hub.LogMissionStarted(false); }, "Mission_Timed_Started"},
        {[&] { hub.LogConnectionStatus(false); }, R"(Connection_Status {"value":"OFFLINE"})"},
        {[&] { hub.LogDifficultySelected(0.5f); }, R"(CAMPAIGN_DIFFICULTY_SELECTED {"value":0.5})"},
        {[&] { hub.LogHomeButton(Hub::HOME_BUTTONS::NEW_GAME); }, R"(Home_Button_Clicked {"id":"NEW_GAME"})"},
        {[&] { hub.LogScreen(DAILY); }, R"(SCREENS {"id":"DAILY"})"},
        {[&] { hub.LogMusicSettingChanged(); }, "Setting_Errors_Changed"},
    };
    for (const auto& [log, expected] : cases) {
        log();
        // Taking the journal after each call also proves that the call sent exactly one event.
        EXPECT_THAT(Sent(), ElementsAre("analytics " + expected));
    }

    // A mode without an event, and a value outside the enumeration, are ignored silently.
    hub.LogPuzzleLost(OTHER, "Easy", "7");
    hub.LogAppRater(static_cast<Hub::APPRATER>(9), 0);
    EXPECT_THAT(Sent(), IsEmpty());
}

TEST_F(AnalyticsTest, UserPropertiesWaitForTheDependencyCheck)
{
    auto& bridge = Create<MobileServicesManager>();
    // Comes before the check has ended and is dropped: only the later value turns up below.
    bridge.SetUserPropertyLTV(1);
    ASSERT_TRUE(RunUntil([] { return MobileServicesManager::Status() == STATUS::OK; }));
    bridge.SetUserPropertyLTV(1500);
    EXPECT_THAT(Sent(), ElementsAre(R"(user_property LTV {"value":"1500"})"));
}

TEST_F(AnalyticsTest, ADependencyCheckThatFailsLetsTheStartGoOn)
{
    struct BrokenSuite : Platform::LocalMobileServices {
        using LocalMobileServices::LocalMobileServices;
        void CheckDependencies(std::function<void(std::optional<Platform::DependencyStatus>)> onDone) override
        {
            // Answers at once with no result at all, which the manager has to treat as a failed
            // check.
            onDone(std::nullopt);
        }
    };
    // Has to exist before the manager is created. Its callback fails the test if anything is sent.
    const BrokenSuite suite([](auto&&...) { ADD_FAILURE() << "nothing may be sent"; });

    auto& bridge = Create<MobileServicesManager>();
    RunFrames(1);
    EXPECT_EQ(MobileServicesManager::Status(), STATUS::ERROR);
    EXPECT_TRUE(Device.Log.Contains("UnavailableOther"));
    // After a failed check this must do nothing, or the callback above would report it.
    bridge.SetUserPropertyConnection("ONLINE");
}

TEST_F(AnalyticsTest, ALaunchingPushMessageCountsOnlyWithAPositiveWholeNumber)
{
    auto& bridge = Create<MobileServicesManager>();
    // Numbers may come as text or as JSON numbers. "givehints" takes precedence, and an unusable
    // one is not replaced by a valid "navigate". 4294967297 is 2^32 + 1 and would pass as 1 if it
    // were cut to 32 bits.
    const std::pair<const char*, std::optional<AppOpenParams>> cases[] = {
        {R"({"givehints":"3","navigate":"2"})", AppOpenParams{AppOpenType::Offer, 3}},
        {R"({"navigate":2})", AppOpenParams{AppOpenType::Navigate, 2}},
        {R"({"givehints":"some","navigate":"3"})", std::nullopt},
        {R"({"givehints":"0"})", std::nullopt},
        {R"({"navigate":"-1"})", std::nullopt},
        {R"({"givehints":"4294967297"})", std::nullopt},
        {"{}", std::nullopt},
    };
    for (const auto& [push, expected] : cases) {
        const Platform::LocalMobileServices suite([](auto&&...) {}, push);
        RunFrames(2);
        bridge.SetupMessaging();
        RunFrames(1);
        // The result is held statically, so it is emptied here; otherwise a case that expects
        // nothing would see the one before.
        EXPECT_EQ(std::exchange(MobileServicesManager::AppOpenParams(), std::nullopt), expected) << push;
    }
    // The message has to be a JSON object; an array is refused as soon as the service is built.
    EXPECT_THROW(Platform::LocalMobileServices({}, "[3]"), std::runtime_error);
}

TEST_F(AnalyticsTest, AttributionTracksDefinedMilestonesAndRevenueInSinglePrecision)
{
    using enum AttributionEventDef::EVENT_ID;
    // Only this milestone gets a token, so the event for ten games has nothing to be sent under
    // and is left out.
    Device.Settings.Set("attribution_event_tokens", Json::Object({{"WON_3_GAMES", "abc"}}));
    auto& bridge = Create<AttributionManager>();
    bridge.Initialize();
    bridge.LogEvent(WON_10_GAMES);
    bridge.LogEvent(WON_3_GAMES);
    EXPECT_THAT(Sent(), ElementsAre("attribution abc"));

    bridge.LogRevenue(1500, "EUR", "source");
    // 1500 millionths are 0.0015. The comparison is exact, so the amount must pass through a
    // float; the same division in double precision gives a slightly different number.
    EXPECT_EQ(Device.Journal.Take().at(0).Params["amount"].AsNumber(), double{0.0015f});
}

TEST_F(AnalyticsTest, TheSocialBridgeReportsHowALoginAndAShareEnded)
{
    auto& bridge = Create<SocialNetworkManager>();
    std::vector<std::string> heard;
    SocialNetworkManager::LoginEvent().Connect(bridge,
                                               [&](bool in) { heard.push_back(fmt::format("logged in: {}", in)); });
    SocialNetworkManager::PostEvent().Connect(bridge,
                                              [&](bool failed) { heard.push_back(fmt::format("failed: {}", failed)); });
    bridge.Login();
    bridge.Share();
    RunFrames(1);
    // The two flags have opposite senses: the login event tells of success, the post event of
    // failure. Both attempts fail here.
    EXPECT_THAT(heard, ElementsAre("logged in: false", "failed: true"));
}

TEST_F(AnalyticsTest, TheProbeTakesOnlyADirect204AndAnnouncesOnlyChanges)
{
    int status = 204;
    // A client that followed the 302 would reach "/login", get 204 there and wrongly count as
    // online.
    const LoopbackServer portal([&status](const ServedRequest& request) {
        return ServedAnswer{.Status = request.Path == "/login" ? 204 : status, .Headers = {{"Location", "/login"}}};
    });
    Device.Settings.Set("connectivity_check_url", portal.Url("/generate_204"));
    auto& checker = SceneObject::Create("Probe").Add<InternetChecker>();
    std::vector<bool> changes;
    InternetChecker::OnConnectionStatusChanged().Connect(
        checker, [&](InternetChecker&, bool online) { changes.push_back(online); });
    RunFrames(3);

    for (const int next : {204, 302, 204, 200}) {
        status = next;
        Loop.SetFocused(false);
        // Regaining the focus makes the checker probe again, so the focus has to be lost first.
        Loop.SetFocused(true);
        RunFrames(3);
        EXPECT_EQ(checker.HasInternet(), next == 204) << next;
    }
    // The probe at the start gives the first true. The 204 that follows changes nothing, and each
    // later answer turns the state over.
    EXPECT_THAT(changes, ElementsAre(true, false, true, false));
}

} // namespace
} // namespace Brevanto
