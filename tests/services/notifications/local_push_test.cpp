// Which reminders are scheduled as the app comes and goes.

#include "../services_test.h"
#include "foundation/localization/localization_manager.h"
#include "services/notifications/local_push_manager.h"

namespace Brevanto::LocalPush {
namespace {

using enum LOCAL_PUSH_TYPE;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Key;

// Sends the app out of focus and back on a fake device and checks which reminders were pending in
// between. Start() initializes the manager and gives both game reminders the same Remote values,
// PlayRandom() and PlayDaily() put a puzzle in play, and GoAwayAndReturn() yields what was
// scheduled. A reminder needs its remote switch, enough wins, the player's consent and a game in
// play, and the tests remove or restore these one at a time. Later tests cover unusable remote
// values, the end-of-day delay and a launch from a notification.
class LocalPush : public Sudoku::ServicesTest {
protected:
    explicit LocalPush(Platform::DeviceOptions options = {}) : ServicesTest(std::move(options))
    {
        // Random and daily wins are added up, so this one win meets the wins = 1 of Remote.
        Sudoku::StatisticsManager::StatsData().TotalWinsRandom = 1;
        Template::FromResources("LocalizationManager").Instantiate();
    }

    void Start()
    {
        Manager.Initialize();
        LocalPushManager::SetRemotePush(Remote, GAME_PROGESS);
        LocalPushManager::SetRemotePush(Remote, DAILY_PROGESS);
    }

    void PlayRandom()
    {
        Store->Random.StartOnBoarding();
        Store->Random.SudokuPuzzle()->ProgressState = Sudoku::PuzzleProgressState::Playing;
    }

    void PlayDaily()
    {
        Store->Daily.Start(Device.Clock.Today(), false);
        Store->Daily.SudokuPuzzle()->ProgressState = Sudoku::PuzzleProgressState::Playing;
    }

    /// What was pending while the app was away.
    std::map<std::string, Platform::Notification> GoAwayAndReturn()
    {
        Loop.SetFocused(false);
        // The copy has to be taken before focus returns, because returning cancels whatever is
        // pending.
        auto pending = Device.Notifications.Pending;
        Loop.SetFocused(true);
        EXPECT_THAT(Device.Notifications.Pending, IsEmpty());
        return pending;
    }

    // The body key has no text on purpose: it then shows up in brackets, as "[NO_SUCH_KEY]".
    RC_LocalPushBase Remote{true, 1, 3600, {.session = 0, .wins = 1}, "LOCAL_PUSH_GAME_TITLE", "NO_SUCH_KEY"};
    LocalPushManager& Manager = Create<LocalPushManager>("LocalPushManager");
};

TEST_F(LocalPush, OneReminderADayAndOnlyOfAGameInPlay)
{
    Start();
    EXPECT_THAT(GoAwayAndReturn(), IsEmpty());

    PlayRandom();
    PlayDaily();
    const auto pending = GoAwayAndReturn();
    ASSERT_THAT(pending, ElementsAre(Key("GAME_PROGESS")));
    const Platform::Notification& reminder = pending.begin()->second;
    EXPECT_EQ(reminder.Title,
              Quorrel::Localization::LocalizationManager::Instance()->GetTextValue("LOCAL_PUSH_GAME_TITLE"));
    EXPECT_EQ(reminder.Body, "[NO_SUCH_KEY]");
    EXPECT_EQ(reminder.DelaySeconds, 3600);
    EXPECT_EQ(reminder.LargeIcon, "board.svg");
    EXPECT_EQ(reminder.UserInfo.at("ID"), "GAME_PROGESS");
    EXPECT_THAT(AnalyticsEvents(), ElementsAre("Local_Push_Scheduled"));
    // Both games are still in play, but today's one reminder has been used.
    EXPECT_THAT(GoAwayAndReturn(), IsEmpty());

    // Ten minutes into a new date a reminder may be scheduled again. The random game is solved by
    // then, so the daily one gets its turn.
    Device.Clock.Set(Ticks::FromDate(2025, 3, 8, 0, 10));
    Store->Random.SudokuPuzzle()->ProgressState = Sudoku::PuzzleProgressState::Solved;
    EXPECT_THAT(GoAwayAndReturn(), ElementsAre(Key("DAILY_PROGESS")));
}

TEST_F(LocalPush, ARefusalDoesNotUseUpTheDay)
{
    PlayRandom();
    // Setting the flag by hand does not stand in for SetRemotePush(), which has not been called
    // yet.
    Manager.pushes[0].isAvailable = true;
    Manager.Initialize();
    EXPECT_THAT(GoAwayAndReturn(), IsEmpty()) << "not switched on remotely";

    Remote.availability_conditions.wins = 2;
    LocalPushManager::SetRemotePush(Remote, GAME_PROGESS);
    EXPECT_THAT(GoAwayAndReturn(), IsEmpty()) << "too few wins";

    // One random and one daily win now make the 2 required, which leaves the player's switch as
    // the only obstacle.
    Sudoku::StatisticsManager::StatsData().TotalWinsDaily = 1;
    Store->Switches.NotificationsToggle = false;
    EXPECT_THAT(GoAwayAndReturn(), IsEmpty()) << "switched off by the player";

    Store->Switches.NotificationsToggle = true;
    EXPECT_THAT(GoAwayAndReturn(), ElementsAre(Key("GAME_PROGESS")));
}

TEST_F(LocalPush, UnusableRemoteValuesKeepTheTemplatesOwn)
{
    // The type is unknown, the delay negative and the texts empty, so the template's own delay,
    // title and layout must survive.
    Remote = {.is_available = true, .type = 7, .time_before_sending_in_seconds = -5};
    Start();
    const LocalPushTemplate& push = Manager.pushes[1];
    EXPECT_EQ(push.delay, 60);
    EXPECT_EQ(push.titleKey, "LOCAL_PUSH_GAME_DAILY_TITLE");
    EXPECT_EQ(push.layout, LOCAL_PUSH_LAYOUT::JUST_TEXT);
}

TEST_F(LocalPush, AnEndOfDayReminderFiresAtMidnightAndAColdStartCancelsIt)
{
    // From 23:59:30 there are 30 seconds left until midnight, which becomes the delay.
    Device.Clock.Set(Ticks::FromDate(2025, 3, 7, 23, 59, 30));
    Manager.CreatePush({.type = DAILY, .sendAtEndDay = true});
    EXPECT_EQ(Device.Notifications.Pending.at("DAILY").DelaySeconds, 30);
    Start();
    EXPECT_THAT(Device.Notifications.Pending, IsEmpty());
}

struct LaunchFromPush : LocalPush {
    LaunchFromPush() : LocalPush({.Notification = "DAILY_PROGESS"}) {}
};

TEST_F(LaunchFromPush, ReachesTheStoreOnceItExists)
{
    // With no store to receive it, the notification's name has to be kept through the frames and
    // the focus change, then handed over once.
    Store.reset();
    Start();
    RunFrames(5);
    EXPECT_THAT(GoAwayAndReturn(), IsEmpty());
    Store.emplace();
    RunFrames(5);
    EXPECT_THAT(Store->PendingPushes, ElementsAre("DAILY_PROGESS"));
}

} // namespace
} // namespace Brevanto::LocalPush
