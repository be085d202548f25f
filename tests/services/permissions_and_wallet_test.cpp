// The permission queue and the wallet.

#include "platform/desktop/desktop_permissions.h"
#include "services/permissions/device_permission_manager.h"
#include "services/wallet/wallet.h"
#include "support/scene_test.h"

#include <gmock/gmock.h>

namespace Brevanto {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Covers two separate services, each through a log of what it reports. The permission tests queue
// requests, let the app leave and return as a system prompt would, and compare the Answers with
// the prompts in the device's journal. The wallet tests change balances and compare the events in
// Heard, including the cases where nothing may be heard.
class PermissionQueue : public SceneTest {
protected:
    void Ask(RequestPermissionType type, const std::string& name)
    {
        DevicePermissionManager::RequestPermission(
            type, [this, name] { Answers.push_back(name + " yes"); },
            [this, name] { Answers.push_back(name + " no"); });
    }

    static DevicePermissionManager& MakeManager()
    {
        return SceneObject::Create("Permissions").Add<DevicePermissionManager>();
    }

    // An answer is read when the app resumes, and the frames afterwards let the next request in
    // the queue raise its prompt.
    void DismissPrompt()
    {
        Loop.SetInBackground(true);
        Loop.SetInBackground(false);
        RunFrames(3);
    }

    std::vector<std::string> Answers;
};

TEST_F(PermissionQueue, PromptsOneAtATimeAndReadsEachAnswerOnResume)
{
    Ask(RequestPermissionType::Camera, "camera");
    Ask(RequestPermissionType::Micro, "micro");
    Ask(RequestPermissionType::Camera, "camera again");
    // A request without callbacks still takes its turn and its prompt, but leaves nothing in
    // Answers.
    DevicePermissionManager::RequestPermission(RequestPermissionType::ExternalStorage, nullptr, nullptr);
    // A value outside the enum prompts with an empty permission name and counts as refused, so it
    // does not block the queue.
    Ask(static_cast<RequestPermissionType>(7), "unknown");
    MakeManager();
    RunFrames(3);
    EXPECT_THAT(Device.Journal.Names("permission"), ElementsAre("android.permission.CAMERA"));

    Loop.SetInBackground(true);
    // The grant alone changes nothing: the answer arrives only once the app is back in front.
    Device.Permissions.Granted.insert("android.permission.CAMERA");
    EXPECT_THAT(Answers, IsEmpty());
    // Five requests need only four prompts, since the second camera request finds the permission
    // already granted.
    for (int prompt = 0; prompt < 4; ++prompt)
        DismissPrompt();
    EXPECT_THAT(Answers, ElementsAre("camera yes", "micro no", "camera again yes", "unknown no"));
    EXPECT_THAT(Device.Journal.Names("permission"),
                ElementsAre("android.permission.CAMERA", "android.permission.RECORD_AUDIO",
                            "android.permission.WRITE_EXTERNAL_STORAGE", ""));
}

TEST_F(PermissionQueue, OnTheDesktopOneIsGrantedEachFrameByTheOneManager)
{
    // Not used by name, but with it in place requests are granted without a trip to the
    // background.
    const Platform::DesktopPermissions desktop;
    MakeManager();
    // The second manager must remove itself. If both worked through the queue, two requests would
    // be granted in the first frame.
    const Ref second = MakeManager();
    Ask(RequestPermissionType::Camera, "camera");
    Ask(RequestPermissionType::Micro, "micro");
    RunFrames(1);
    EXPECT_THAT(Answers, ElementsAre("camera yes"));
    EXPECT_FALSE(second);
    RunFrames(1);
    EXPECT_THAT(Answers, ElementsAre("camera yes", "micro yes"));
}

class WalletTest : public SceneTest {
protected:
    WalletTest()
    {
        // Listening starts before the first balance is set, so an event raised by the setup itself
        // would be heard too.
        Listen(Wallet::OnResourceUpdate(), "is");
        Listen(Wallet::OnResourceAdded(), "gained");
        Listen(Wallet::OnResourceSpent(), "lost");
        Purse.InitializeResource("coins", 3);
    }

    void Listen(Wallet::ResourceEvent& event, const char* verb)
    {
        event.Connect(Purse, [this, verb](const std::string& name, float amount) {
            Heard.push_back(fmt::format("{} {} {}", name, verb, amount));
        });
    }

    Wallet& Purse = Wallet::Instance();
    std::vector<std::string> Heard;
};

TEST_F(WalletTest, SettingUpIsSilentAndKeepsOneBalanceForEachName)
{
    // The name already exists, so its balance stays at 3 instead of becoming 20.
    Purse.InitializeResource("coins", 20);
    // An amount of -1 leaves an existing balance alone but is stored as it is for a new name.
    // Names are case-sensitive, and of two entries for "Coins" the later one wins.
    Purse.SetResources({{"coins", -1}, {"Coins", 8}, {"gems", -1}, {"Coins", 9}});
    EXPECT_EQ(Purse.GetResourceAmount("coins"), 3);
    EXPECT_EQ(Purse.GetResourceAmount("Coins"), 9);
    EXPECT_EQ(Purse.GetResourceAmount("gems"), -1);
    EXPECT_TRUE(Purse.GetResourceIcon("coins"));
    EXPECT_FALSE(Purse.GetResourceIcon("gems"));

    // Removing a name twice is harmless, and a missing name reads as 0 without an icon.
    Purse.RemoveResource("coins");
    Purse.RemoveResource("coins");
    EXPECT_EQ(Purse.GetResources().size(), 2u);
    EXPECT_EQ(Purse.GetResourceAmount("coins"), 0);
    EXPECT_FALSE(Purse.GetResourceIcon("coins"));
    EXPECT_THAT(Heard, IsEmpty());
}

TEST_F(WalletTest, TellsOfEachChangeAndSpendsAllOrNothing)
{
    // Spending 5 out of 3 takes nothing and raises no event. Adding to or setting "gems", which
    // was never set up, is equally silent.
    Purse.SpendResource("coins", 5);
    Purse.AddResourceAmount("gems", 1);
    Purse.SetResourceAmount("gems", 1);
    Purse.SpendResource("coins", 3);
    // Setting a balance reports only the new value, while adding and spending report the balance
    // first and then the difference.
    Purse.SetResourceAmount("coins", 7);
    Purse.AddResourceAmount("coins", 2.5f);
    EXPECT_THAT(Heard, ElementsAre("coins is 0", "coins lost 3", "coins is 7", "coins is 9.5", "coins gained 2.5"));
}

TEST_F(WalletTest, InfiniteResourcesAlwaysSufficeAndAreNeverSpent)
{
    // A resource that does not exist is not enough even for an amount of 0.
    EXPECT_FALSE(Purse.HasEnoughResource("gems", 0, false));
    Purse.InfiniteResources = true;
    EXPECT_TRUE(Purse.HasEnoughResource("gems", 100, false));
    Purse.SpendResource("coins", 1);
    // With true as the last argument the real balance counts despite the infinite mode. It is
    // still 3, as spending took nothing.
    EXPECT_TRUE(Purse.HasEnoughResource("coins", 3, true));
    EXPECT_FALSE(Purse.HasEnoughResource("coins", 4, true));
    EXPECT_THAT(Heard, IsEmpty());
}

} // namespace
} // namespace Brevanto
