// House ads in the ordinary slots, and the observer that turns game events into ad actions.

#include "../services_test.h"
#include "foundation/essentials/flux/base_scene_store.h"
#include "model/events/menu_events.h"
#include "model/events/sk_dispatcher.h"
#include "services/ads/ads_observer.h"
#include "services/ads/local_adapters.h"
#include "services/message_box_link.h"

#include <set>

namespace Brevanto::Sudoku {
namespace {

using namespace Quorrel::Ads;
using namespace Quorrel::Essentials::Flux;
using testing::ElementsAre;
using testing::IsEmpty;

// Checks house ads at two levels. The first fixture hands local banner and interstitial adapters
// one shared view object and two events, then judges them by slot states, views, opened URLs and
// the lines gathered in Heard. The second, AdObserver, starts an ads manager and an observer,
// dispatches game events, and reads the outcome from the manager, a relay store and a message box
// that answers by itself. Tests run seconds or frames between steps so that timers and coroutines
// can advance.
class HouseAds : public ServicesTest {
protected:
    HouseAds()
    {
        Views.Initialize();
        Clicked.Connect(Views, [this](const std::string& name) { Heard.push_back("clicked " + name); });
        Shown.Connect(Views, [this](const std::string& kind) { Heard.push_back("shown " + kind); });
    }

    template <typename Adapter>
    std::shared_ptr<Adapter> Request(const LocalAdInfo& info)
    {
        const auto adapter = std::make_shared<Adapter>(Views, info, Clicked, Shown);
        adapter->Request();
        return adapter;
    }

    // Returns a copy of the loaded info, so a test can edit its links without changing the asset.
    static LocalAdInfo Shipped(const std::string& unit) { return *LoadAsset<LocalAdInfo>("ads/house/links#" + unit); }
    SceneObject& Part(std::string_view path) const { return *Ref(Views.Object().Find(path)); }

    OnAdClickedEvent Clicked;
    OnAdShownEvent Shown;
    std::vector<std::string> Heard;
    LocalAdAdapter& Views = Template::Load("ads/house/views").Instantiate<LocalAdAdapter>();
};

TEST_F(HouseAds, TheBannerDrawsALinkEachMinuteAndOpensTheOneShown)
{
    LocalAdInfo info = Shipped("Banner");
    const auto banner = Request<LocalBanner>(info);
    EXPECT_EQ(Banner::State(), BannerState::Showing);
    // A repeated request shows a banner again but must not leave the first rotation running beside
    // the second. Two entries stand at 59 seconds and a third comes by 61; two rotations would
    // have made four.
    banner->Request();
    RunSeconds(59);
    EXPECT_EQ(Heard.size(), 2u);
    RunSeconds(2);
    EXPECT_THAT(Heard, ElementsAre("shown Banner", "shown Banner", "shown Banner")) << "one rotation, not two";

    info.AdLinks.resize(3, info.AdLinks.front());
    for (size_t index = 0; index < 3; ++index)
        info.AdLinks[index].GoogleLink = "https://store.example/" + std::to_string(index);
    // Each round makes a new draw and opens it. If the draw is even, thirty rounds leave one of
    // three links unopened with a chance of about 3 × (2/3)^30, or 0.00002.
    for (int round = 0; round < 30; ++round) {
        Request<LocalBanner>(info);
        Tap(Part("BannerView"));
    }
    EXPECT_EQ(Heard.back(), "clicked Ploventa");
    const std::vector<std::string> opened = Device.Journal.Names("url");
    EXPECT_EQ(std::set(opened.begin(), opened.end()).size(), 3u);

    // The first adapter can clear the slot though thirty others have shown banners since, because
    // state and view are shared between them.
    banner->Hide();
    EXPECT_EQ(Banner::State(), BannerState::None);
    EXPECT_FALSE(Part("BannerView").IsActiveSelf());
}

TEST_F(HouseAds, TheInterstitialIsReadyAtOnceAndEitherButtonFreesItsSlot)
{
    // The second turn also proves that the first freed the slot. Both buttons close the view, but
    // only the ad button adds a click and a URL, so three lines are heard and one link is opened.
    for (const char* button : {"InterstitialView/CloseButton", "InterstitialView/AdButton"}) {
        const auto interstitial = Request<LocalInterstitial>(Shipped("Interstitial"));
        EXPECT_EQ(Interstitial::State(), InterstitialState::Ready);
        Interstitial::Show();
        EXPECT_EQ(Interstitial::State(), InterstitialState::Showing);
        RunFrames(1);
        Tap(Part(button));
        EXPECT_EQ(Interstitial::State(), InterstitialState::None) << button;
        EXPECT_FALSE(Part("InterstitialView").IsActiveSelf());
    }
    EXPECT_THAT(Heard, ElementsAre("shown Interstitial", "shown Interstitial", "clicked Ploventa"));
    EXPECT_THAT(Device.Journal.Names("url"), ElementsAre("https://ploventa.example/store"));
}

TEST_F(HouseAds, AUnitWithNoLinksShowsNothingAndHoldsNoSlot)
{
    LocalAdInfo info = Shipped("Banner");
    EXPECT_TRUE(info.IsValid());
    info.AdLinks.front().AppleLink.clear();
    EXPECT_FALSE(info.IsValid());
    info.AdLinks.clear();
    EXPECT_FALSE(info.IsValid());

    Request<LocalBanner>(info);
    EXPECT_EQ(Banner::State(), BannerState::RequestFailed);
    // Showing after a refused request must do nothing. The refusals differ: a banner leaves
    // RequestFailed behind, an interstitial leaves None.
    Request<LocalInterstitial>(info)->ShowInterstitial();
    EXPECT_EQ(Interstitial::State(), InterstitialState::None);
    EXPECT_FALSE(Part("BannerView").IsActiveSelf() || Part("InterstitialView").IsActiveSelf());
    EXPECT_THAT(Heard, IsEmpty());
}

/// Unlike the game's store, it passes every event on.
struct RelayStore final : BaseSceneStore<RelayStore> {
    int StoreID() const override { return GameStoreID; }
    IDispatcher& Dispatcher() const override { return SKDispatcher::Instance(); }

    void OnDispatch(const IFluxEvent& event) override
    {
        HintsGained += EventAs<HintAdGainedEvent>(&event) != nullptr;
        EmitChanges(event);
    }

    int HintsGained = 0;
};

struct AnsweringBox final : MessageBoxLink {
    Routine ShowMessageCR(ResultSink<DialogResult> result, std::string keyMsg, std::string, std::string,
                          std::string) override
    {
        Questions.push_back(keyMsg);
        // Delays the answer, so the asker has to wait over several frames instead of getting it
        // within the call.
        co_await Seconds{0.1f};
        co_await result.Yield(Answer);
    }

    DialogResult Answer = DialogResult::Yes;
    std::vector<std::string> Questions;
};

class AdObserver : public ServicesTest {
protected:
    // Sets the fills before the manager is initialised, and runs a second so that requests can
    // finish before the first event is sent. With false, no kind of ad is filled.
    void Start(bool filled)
    {
        Device.Ads.Fills = {.Banner = filled, .Interstitial = filled, .Rewarded = filled};
        Manager.Initialize({}, true, true, true);
        SceneObject::Create("Observer").Add<AdsObserver>();
        RunSeconds(1);
    }

    // The default of two seconds leaves room for the box's tenth of a second and for the ad that
    // follows a yes.
    void Send(const IFluxEvent& event, float seconds = 2)
    {
        SKDispatcher::Instance().Dispatch(event);
        RunSeconds(seconds);
    }

    AdsManager& Manager = Create<AdsManager>("AdsManager");
    RelayStore& Relay = SceneObject::Create("Store").Add<RelayStore>();
    AnsweringBox Box;
};

TEST_F(AdObserver, TheBannerShowsOverThePuzzleUntilAResultOrAnotherPanel)
{
    Start(true);
    Store->Panel = GameRenderState::Puzzle;
    Send(MenuTransitionFinishEvent{});
    EXPECT_EQ(Manager.GetBannerState(), BannerState::Showing);
    Send(OnResultReceivedEvent(nullptr));
    EXPECT_EQ(Manager.GetBannerState(), BannerState::None);

    Manager.RequestBanner();
    Store->Panel = GameRenderState::MainMenu;
    Send(MenuTransitionFinishEvent{});
    EXPECT_FALSE(Manager.CanShowBanner());

    Send(ShowInterstitialEvent{}, 0.1f);
    EXPECT_EQ(Manager.GetInterstitialState(), InterstitialState::Showing);
}

TEST_F(AdObserver, OnlyAYesToTheHintOfferShowsTheAdAndPays)
{
    Start(true);
    // Yes comes last because HintsGained is a running total: it must read 0, 0 and then 1. A later
    // No would still find 1 there and fail.
    for (const DialogResult answer : {DialogResult::No, DialogResult::Cancel, DialogResult::Yes}) {
        Box.Answer = answer;
        Send(HintRequestEvent{});
        EXPECT_EQ(Relay.HintsGained, answer == DialogResult::Yes ? 1 : 0);
    }
    EXPECT_EQ(Box.Questions, std::vector<std::string>(3, "REWARD_FOR_HINT"));
}

TEST_F(AdObserver, NoHintIsOfferedWithNoAdReady)
{
    Start(false);
    Send(HintRequestEvent{});
    EXPECT_THAT(Box.Questions, IsEmpty());
}

} // namespace
} // namespace Brevanto::Sudoku
