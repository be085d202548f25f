// The ad manager and the display rules, on the scripted ad client.

#include "../services_test.h"
#include "services/ads/ads_helper.h"
#include "services/ads/ads_manager.h"

namespace Brevanto::Sudoku {
namespace {

using namespace Quorrel::Ads;
using testing::ElementsAre;
using testing::IsEmpty;

// Runs the ad manager on a scripted device and checks what callers hear, which ad units are
// requested and what is reported. A test sets the device up first and then calls Start, which
// initialises the manager and lets the first ads load. Offers follow through AdsHelper or the
// manager, with simulated time run for ads to play out and be replaced. Requests are read from the
// device's journal, and each reading empties it. Several tests rest on two delays: 30 seconds
// before a full-screen ad is asked for again, and five minutes for the preferred banner.
class Ads : public ServicesTest {
protected:
    Ads() { Device.Ads.Fills = {.Banner = true, .Interstitial = true, .Rewarded = true}; }

    void Start(const std::optional<AdCascade>& cascade = {})
    {
        // No cascade is passed on unless the test gives one, and the manager then uses units of
        // its own.
        Manager.Initialize(cascade, true, true, true);
        RunSeconds(0.5f);
    }

    /// The ad units asked for since the last call.
    std::vector<std::string> TakeRequests()
    {
        std::vector<std::string> units;
        // Takes the whole journal, so entries of other kinds are dropped along with the requests.
        for (const auto& entry : Device.Journal.Take()) {
            if (entry.Kind == "ad" && entry.Name == "request")
                units.push_back(entry.Params["unit"].AsText());
        }
        return units;
    }

    std::vector<std::string> OfferRewarded()
    {
        std::vector<std::string> told;
        // Makes a callback that notes its own name, so the returned list shows which callbacks
        // ran, how often and in what order.
        const auto note = [&](const char* what) { return [&told, what] { told.emplace_back(what); }; };
        AdsHelper::ShowRewarded(note("reward"), note("cancel"), note("none"));
        // The callbacks refer to the local list, so the ad has to end within these two seconds,
        // before the function returns.
        RunSeconds(2);
        return told;
    }

    void OfferInterstitial(int wins, bool testing = false)
    {
        AdsHelper::ShowInterstitial(
            Screen, [this](InterstitialState state) { Heard.push_back(state); }, wins, testing);
    }

    // Created but not yet initialised, so that a test can still change the device before Start.
    AdsManager& Manager = Create<AdsManager>("AdsManager");
    Referable Screen;
    std::vector<InterstitialState> Heard;
};

TEST_F(Ads, ACascadeIsWalkedAsWrittenAndAgainAfterThirtySeconds)
{
    Device.Ads.Fills = {};
    // Case is ignored, while the unknown entry, the empty one and the one with a leading space
    // bring no request of their own. The unit that was tried first is asked again when the list
    // names it again.
    Start(AdCascade{.Interstitials = "ADSRC,adsrc_alt,,adsrc_premium, adsrc_premium,adsrc"});
    EXPECT_THAT(TakeRequests(), ElementsAre("interstitial", "interstitial-premium", "interstitial"));
    EXPECT_EQ(Manager.GetInterstitialState(), InterstitialState::Failed);
    // The cascade names no rewarded units, so this slot fails without a request.
    EXPECT_EQ(Manager.GetRewardedState(), RewardedState::Failed);

    Device.Ads.Fills.Interstitial = true;
    Manager.UpdateAdCascade(AdCascade{.Interstitials = "adsrc_premium,adsrc"});
    // An empty cascade does not replace the one given just before: the retry below still starts
    // with the premium unit.
    Manager.UpdateAdCascade(AdCascade{});
    // Together with the half second in Start this makes 29.5 seconds, just short of the retry.
    RunSeconds(29);
    EXPECT_THAT(TakeRequests(), IsEmpty());
    RunSeconds(1.5f);
    // The first unit fills this time, so the walk ends there and the second is not asked.
    EXPECT_THAT(TakeRequests(), ElementsAre("interstitial-premium"));
    EXPECT_TRUE(Manager.HasInterstitial());
}

TEST_F(Ads, ARewardedAdEndsInExactlyOneCallbackAndIsReplaced)
{
    Start();
    EXPECT_THAT(OfferRewarded(), ElementsAre("reward"));
    // The first ad is used up and its replacement is not due for 30 seconds, so nothing can be
    // shown.
    EXPECT_THAT(OfferRewarded(), ElementsAre("none"));
    EXPECT_THAT(AnalyticsEvents(), IsEmpty());

    RunSeconds(30);
    Device.Ads.Watch = false;
    EXPECT_THAT(OfferRewarded(), ElementsAre("cancel"));
    EXPECT_THAT(AnalyticsEvents(), ElementsAre("Rewarded_Failed"));

    RunSeconds(30);
    // Empty callbacks must be accepted, and the slot still has to be filled again.
    Manager.ShowRewarded({}, {});
    // Time for the ad to end and for the 30 seconds until the next load.
    RunSeconds(32);
    EXPECT_TRUE(Manager.HasRewarded());
}

TEST_F(Ads, TheGameStandsStillInTheBackgroundWhileAnAdIsUp)
{
    Start();
    const double before = FrameTime::Current().Now;
    Manager.ShowInterstitial();
    // Focus that comes back while the ad is up must not set the game going again.
    Loop.SetFocused(true);
    RunSeconds(0.9f);
    EXPECT_TRUE(Loop.IsPaused() && !Loop.IsFocused());
    // The game's clock has not moved although 0.9 seconds were run.
    EXPECT_EQ(FrameTime::Current().Now, before);

    RunSeconds(0.3f);
    EXPECT_TRUE(!Loop.IsPaused() && Loop.IsFocused());
}

/// Its ads load, and have expired by the time that they are wanted.
struct ExpiringAdClient final : Platform::AdClient {
    struct Expired final : Platform::FullScreenAd {
        bool CanShow() const override { return false; }
        // CanShow has said no, so a call to this is a failure of the manager.
        void Show(Platform::FullScreenAdEvents) override { ADD_FAILURE(); }
        void Destroy() override {}
    };

    void Initialize(std::function<void()>) override {}
    std::shared_ptr<Platform::BannerView> LoadBanner(const Platform::AdRequest&, Platform::BannerEvents) override
    {
        return nullptr;
    }
    void LoadFullScreen(Platform::AdKind, const Platform::AdRequest&, LoadCallback onAnswer) override
    {
        // Answers within the call itself, before the manager's request has returned. The ad is
        // passed along even when Error is set.
        onAnswer(std::make_shared<Expired>(), Error);
    }

    std::optional<std::string> Error;
};

// False stands for ads that load but fail to show, true for ads that have expired by then.
class UnshowableAds : public Ads, public testing::WithParamInterface<bool> {};

TEST_P(UnshowableAds, TellTheCallerAndFreeTheirSlots)
{
    // Nothing hands the client over: its construction alone puts it in use, so it must exist
    // before Start.
    std::optional<ExpiringAdClient> expiring;
    if (GetParam())
        expiring.emplace();
    Device.Ads.FailsToShow = true;
    Start();

    // The testing flag lets the offer through without any wins.
    OfferInterstitial(0, true);
    RunSeconds(0.5f);
    EXPECT_THAT(Heard, ElementsAre(InterstitialState::None));
    EXPECT_THAT(OfferRewarded(), ElementsAre("cancel"));

    // The slots must have been freed by the failure, or nothing would be loaded into them again.
    RunSeconds(30);
    EXPECT_TRUE(Manager.HasInterstitial() && Manager.HasRewarded());
}

INSTANTIATE_TEST_SUITE_P(FailingOrExpired, UnshowableAds, testing::Bool());

TEST_F(Ads, AnAdThatComesWithAnErrorIsAFailure)
{
    // Ad and error arrive in one answer, and the error has to win over the ad.
    ExpiringAdClient client;
    client.Error = "tampered with";
    Start();
    EXPECT_EQ(Manager.GetRewardedState(), RewardedState::Failed);
}

TEST_F(Ads, AnInterstitialShownBeforeAnyPollSawItStillReportsItsEnd)
{
    // Start is avoided here because it runs half a second, in which the manager could already
    // notice the loaded ad. One frame is enough to load it.
    Manager.Initialize({}, true, true, true);
    RunFrames(1);
    OfferInterstitial(0, true);
    RunSeconds(2);
    EXPECT_THAT(Heard, ElementsAre(InterstitialState::None));
    // One request for each slot: the shown ad's replacement is not yet due after two seconds.
    EXPECT_THAT(TakeRequests(), ElementsAre("interstitial-premium", "rewarded"));
}

TEST_F(Ads, InterstitialsWaitForEnoughWinsAndKeepToTheirStep)
{
    struct Case {
        int Wins, Step, Games;
        bool Allowed;
    };
    Store->Configuration.InterstitialRequiredVictories = 2;
    // With 2 wins required, 1 is too few. With a step of 3, 7 games are refused and 6 allowed, as
    // 6 divides evenly. A step of zero or below switches the step rule off, so 7 games pass there.
    for (const auto [wins, step, games, allowed] : {Case{1, 1, 5, false},
                                                    {2, 1, 5, true},
                                                    {9, 3, 7, false},
                                                    {2, 3, 6, true},
                                                    {2, 0, 7, true},
                                                    {2, -2, 7, true}}) {
        Store->Configuration.InterstitialVictoryStep = step;
        StatisticsManager::StatsData().TotalGames = games;
        EXPECT_EQ(AdsHelper::CanShowInterstitial(wins, false), allowed) << wins << ' ' << step << ' ' << games;
    }

    Start();
    // The step of -2 from the last case still applies, so the number of wins alone decides from
    // here on.
    OfferInterstitial(1);
    EXPECT_THAT(Heard, ElementsAre(InterstitialState::None));
    EXPECT_FALSE(Store->Configuration.Interstitial_FirstBeenShown);
    OfferInterstitial(2);
    RunSeconds(2);
    // The ad was used by the offer before, so this one passes the rules but finds nothing to show.
    OfferInterstitial(2);
    EXPECT_EQ(Heard.size(), 3u);
    EXPECT_TRUE(Store->Configuration.Interstitial_FirstBeenShown);
    // Two events for three offers: the one that the rules refused leaves no trace in the
    // analytics.
    EXPECT_THAT(AnalyticsEvents(), ElementsAre("Interstitial_Success", "Interstitial_Failed"));
}

TEST_F(Ads, ThePreferredBannerIsRetriedAfterFiveMinutesUnlessHidden)
{
    Device.Ads.EmptyUnits = {"banner-premium"};
    Start(AdCascade{.Banners = "adsrc_premium,adsrc"});
    std::vector<BannerState> states;
    Manager.RegisterBannerCallback(Screen, [&](BannerState state) { states.push_back(state); });

    AdsHelper::ShowBanner(0);
    // Asking again for a banner that is already wanted must not send further requests.
    AdsHelper::ShowBanner(0);
    RunSeconds(299);
    AdsHelper::ShowBanner(0);
    EXPECT_THAT(TakeRequests(), ElementsAre("banner-premium", "banner"));
    EXPECT_EQ(states.back(), BannerState::Showing);
    EXPECT_EQ(Manager.BannerSize().Height, 60);

    // Now 301 seconds have passed: the premium unit is tried again, and as it is still empty, the
    // plain one follows.
    RunSeconds(2);
    EXPECT_THAT(TakeRequests(), ElementsAre("banner-premium", "banner"));

    AdsHelper::HideBanner();
    RunSeconds(301);
    // The last reading emptied the journal, so this covers everything since: the banner was hidden
    // and not asked for again.
    EXPECT_THAT(Device.Journal.Names("ad"), ElementsAre("hide"));
    EXPECT_EQ(states.back(), BannerState::None);
}

TEST_F(Ads, OfShowingAndHidingABannerTheLaterCallWins)
{
    Start();
    // S shows, H hides, a dot is a frame and a bar is long enough for everything to settle.
    for (const std::string script : {"SH", "SHS", "S.HS", "S|HS", "S|H.S", "S|HSH", "S|HS.H", "S|H|S"}) {
        // The added bar lets the last step settle. In "S.HS" the banner is shown, hidden a frame
        // later and shown again at once, so it must end up showing.
        for (const char step : script + "|") {
            if (step == 'S')
                AdsHelper::ShowBanner(0);
            else if (step == 'H')
                AdsHelper::HideBanner();
            else
                RunFrames(step == '.' ? 1 : 40);
        }
        EXPECT_EQ(Manager.GetBannerState(), script.back() == 'S' ? BannerState::Showing : BannerState::None) << script;
        // Clears the banner away, so that the next script starts from nothing.
        Manager.StopAds();
    }
}

TEST_F(Ads, RevenueIsTotalledSavedAndReported)
{
    std::vector<UserLVTChangedData> reports;
    Manager.OnUserLVTChanged.Connect(Screen, [&](const UserLVTChangedData& report) { reports.push_back(report); });
    Start();
    // Set after Start has loaded the ad, so the amount counts as of the showing and not of the
    // loading.
    Device.Ads.Paid = 1200;
    OfferRewarded();
    Device.Ads.Paid = 800;
    AdsHelper::ShowBanner(0);
    RunSeconds(0.5f);

    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[0].LVT, 1200);
    EXPECT_EQ(reports[0].source, LVT_SOURCE::REWARDED);
    // LVT is the running total, 1200 + 800, while ammount holds what this one ad brought.
    EXPECT_EQ(reports[1].LVT, 2000);
    EXPECT_EQ(reports[1].ammount, 800);
    EXPECT_EQ(reports[1].adUnit, "banner-premium");
    EXPECT_EQ(reports[1].precision, "Precise");
    // Loaded afresh from storage, which shows that the total was saved and not only kept in
    // memory.
    EXPECT_EQ(UserLVT::Load("user_lvt").LVT(), 2000);
}

} // namespace
} // namespace Brevanto::Sudoku
