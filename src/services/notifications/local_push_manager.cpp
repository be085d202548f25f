// Which reminder may be sent, what it says and what a launch from it does.

#include "services/notifications/local_push_manager.h"

#include "foundation/essentials/utilities.h"
#include "foundation/localization/localization_manager.h"
#include "model/modes/puzzle_manager.h"
#include "model/progress/statistics_manager.h"
#include "model/settings/config_data.h"
#include "model/settings/settings_data.h"
#include "platform/clock.h"
#include "services/store_link.h"

namespace Brevanto::LocalPush {
namespace {

using Sudoku::StoreLink;

// Marks that no reminder has gone out yet, in which case `CanSendPush` skips the comparison of
// dates.
constexpr Ticks NeverSent{-1};

// False as well when the mode has no puzzle at all.
bool IsInPlay(const Sudoku::IPuzzleManager& mode)
{
    const auto puzzle = mode.SudokuPuzzle();
    return puzzle && puzzle->ProgressState == Sudoku::PuzzleProgressState::Playing;
}

// The two progress types need a puzzle in play in their own mode; the other types pass without
// one.
bool HasItsGame(LOCAL_PUSH_TYPE type, const StoreLink& store)
{
    switch (type) {
    case LOCAL_PUSH_TYPE::GAME_PROGESS: return IsInPlay(store.RandomMode());
    case LOCAL_PUSH_TYPE::DAILY_PROGESS: return IsInPlay(store.DailyMode());
    default: return true;
    }
}

// A launch can be reported before the store exists, so this waits for it. The id is taken by value
// because the coroutine can outlive the notification it came from.
Routine HandLaunchToStore(std::string id)
{
    co_await Until([] { return StoreLink::IsOffered(); });
    StoreLink::Current().SetPendingPush(id);
}

} // namespace

REGISTER_COMPONENT(LocalPushManager);

void LocalPushManager::SetRemotePush(const RC_LocalPushBase& remote, LOCAL_PUSH_TYPE type)
{
    for (LocalPushTemplate& push : Instance().pushes) {
        if (push.type != type)
            continue;
        // Availability, layout and conditions are always overwritten, whereas an empty key or a
        // delay of 0 or less keeps the template's own value.
        push.isAvailable = remote.is_available;
        if (!remote.title_key.empty())
            push.titleKey = remote.title_key;
        if (!remote.text_key.empty())
            push.subtitleKey = remote.text_key;
        if (remote.time_before_sending_in_seconds > 0)
            push.delay = static_cast<float>(remote.time_before_sending_in_seconds);
        push.layout = Utilities::GetEnumValue<LOCAL_PUSH_LAYOUT>(remote.type);
        push.availability_conditions = remote.availability_conditions;
    }
}

void LocalPushManager::OnNotificationReceived(const Platform::ReceivedNotification& result)
{
    // A notification that did not launch the app is ignored.
    if (result.LaunchedApp)
        StartRoutine(HandLaunchToStore(result.ID));
}

bool LocalPushManager::CanSendPush(const LocalPushTemplate& push)
{
    if (!StoreLink::IsOffered())
        return false;
    StoreLink& store = StoreLink::Current();
    const Ticks today = Platform::Clock::Current().Today();
    // A reference, so the assignment at the end changes the store's own record.
    Ticks& lastSent = store.Config().LastSentLocalPush;
    // Refuses a second reminder on the same day, and also while the clock is behind the last one:
    // after one sent on the 5th, a clock set back to the 3rd gets none until the 6th.
    if (lastSent != NeverSent && today <= lastSent.Date())
        return false;
    if (!HasItsGame(push.type, store) || !push.isAvailable || !store.Settings().NotificationsToggle)
        return false;
    const Sudoku::StatsData& stats = Sudoku::StatisticsManager::StatsData();
    if (!Utilities::IsAvailable(push.availability_conditions, stats.TotalWins(), stats.TotalSessions))
        return false;

    // Written only after every check has passed, so a refused template does not use up the day.
    // From here on, the templates after this one in `CreateAllPush` are refused by the date check.
    lastSent = today;
    return true;
}

void LocalPushManager::SetCustomStringArgs(const LocalPushTemplate& push, std::string& title, std::string& body)
{
    using Quorrel::Localization::LocalizationManager;
    // The text is fixed when the reminder is scheduled, not when it fires.
    title = LocalizationManager::Instance()->GetTextValue(push.titleKey);
    body = LocalizationManager::Instance()->GetTextValue(push.subtitleKey);
}

} // namespace Brevanto::LocalPush
