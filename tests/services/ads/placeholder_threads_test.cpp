// The desktop's placeholder ads, whose callbacks arrive on another thread.

#include "engine/assets/template.h"
#include "engine/data/content.h"
#include "platform/desktop/placeholder_ad_client.h"
#include "services/ads/ads_manager.h"
#include "support/scene_test.h"

#include <gmock/gmock.h>

#include <thread>

namespace Quorrel::Ads {
namespace {

using testing::ElementsAre;

// Drives rewarded, banner and interstitial placeholders through AdsManager. Since callbacks arrive
// from another thread, the tests wait with Await for a state instead of expecting it straight
// after a call. Start must come first: it creates the client, then initialises the manager.
// Outcomes of rewarded ads collect in Told.
class PlaceholderAdThreads : public SceneTest {
protected:
    void Start()
    {
        Client.emplace();
        Manager.Initialize({}, true, true, true);
    }

    void ShowRewarded()
    {
        ASSERT_TRUE(Await([&] { return Manager.HasRewarded(); }));
        Manager.ShowRewarded([this] { Told.emplace_back("reward"); }, [this] { Told.emplace_back("cancel"); });
    }

    static SceneObject* Find(std::string_view path) { return Stage::Current().Find(path); }

    // Optional, so that a test can put its settings in place before Start creates the client.
    std::optional<Platform::PlaceholderAdClient> Client;
    AdsManager& Manager = Template::FromResources("AdsManager").Instantiate<AdsManager>();
    std::vector<std::string> Told;
};

TEST_F(PlaceholderAdThreads, AsShippedOnlyRewardedAdsFillAndPayAfterFiveSeconds)
{
    Start();
    Manager.RequestBanner();
    ShowRewarded();
    // Stops just short of the five seconds, when the ad must still be up and the game paused.
    RunSeconds(4.9f);
    EXPECT_TRUE(Find("RewardedAd") && Loop.IsPaused());
    ASSERT_TRUE(Await([&] { return Told.size() == 1; }));
    EXPECT_FALSE(Find("RewardedAd") || Loop.IsPaused());

    ShowRewarded();
    RunSeconds(1);
    Tap(*Find("CloseButton"));
    ASSERT_TRUE(Await([&] { return Told.size() == 2; }));

    EXPECT_THAT(Told, ElementsAre("reward", "cancel"));
    EXPECT_FALSE(Manager.HasInterstitial() || Find("BannerAd"));
    EXPECT_EQ(Manager.GetUserLVT(), 0);
}

TEST_F(PlaceholderAdThreads, TheExampleSettingsTurnOnBannersAndInterstitials)
{
    // The canonical path has its links resolved, so the parent is the project folder that also
    // holds docs.
    const std::filesystem::path project = std::filesystem::canonical(ShareFolder() / "content").parent_path();
    const Platform::Settings example(project / "docs/example-settings.json");
    Start();

    Manager.RequestBanner();
    ASSERT_TRUE(Await([&] { return Manager.BannerSize().Height > 0 && Manager.HasInterstitial(); }));
    EXPECT_EQ(Find("BannerAd/Strip")->Place().ScreenRect(), (Rect{0, 0, 540, Manager.BannerSize().Height}));
    Manager.HideBanner();

    Manager.ShowInterstitial();
    EXPECT_TRUE(Find("InterstitialAd"));
    // No tap is needed: the ad closes by itself, and the next one must then load. The hidden
    // banner may also take time to go, so it is awaited here too.
    EXPECT_TRUE(Await([&] { return !Find("InterstitialAd") && !Find("BannerAd") && Manager.HasInterstitial(); }));
}

} // namespace
} // namespace Quorrel::Ads
