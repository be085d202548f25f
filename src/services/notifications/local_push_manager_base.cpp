// Turns reminder templates into scheduled notifications.

#include "services/notifications/local_push_manager_base.h"

#include "foundation/analytics/analytics_manager.h"
#include "platform/clock.h"

namespace Brevanto::LocalPush {
namespace {

using Analytics::AnalyticsManager;

// At 22:30 this gives 5400. At midnight exactly it gives a whole day, so the delay is never 0.
double SecondsToMidnight()
{
    const Ticks now = Platform::Clock::Current().Now();
    return std::chrono::duration<double>(now.Date().AddDays(1) - now).count();
}

// Reminders of the types OTHER and DAILY are scheduled without an event.
void LogScheduled(LOCAL_PUSH_TYPE type)
{
    if (type == LOCAL_PUSH_TYPE::DAILY_PROGESS)
        AnalyticsManager::Instance().LogScheduledPush(AnalyticsManager::PUSH_TYPE::CONTINUE_DAILY);
    else if (type == LOCAL_PUSH_TYPE::GAME_PROGESS)
        AnalyticsManager::Instance().LogScheduledPush(AnalyticsManager::PUSH_TYPE::CONTINUE_GAME);
}

} // namespace

void LocalPushManagerBase::Describe(Fields& fields)
{
    fields("pushes", pushes)("possibleLargeIcons", possibleLargeIcons)("possibleBanners", possibleBanners);
}

void LocalPushManagerBase::Initialize()
{
    Platform::Notifications& notifications = Platform::Notifications::Current();
    notifications.RequestPermission({.Alerts = true, .Badges = true, .Sounds = true}, {});
    // A cold start brings no gain of focus, and the last run may have left a reminder pending.
    notifications.CancelAll();
    // `SetRemotePush` has to come after this loop, which would otherwise undo the availability it
    // set.
    for (LocalPushTemplate& push : pushes)
        push.isAvailable = false;
    notifications.Listen(*this, [this](const auto& received) { OnNotificationReceived(received); });
    // Until this is set, `OnFocusChanged` neither cancels nor schedules anything.
    Initialized_ = true;
}

void LocalPushManagerBase::OnFocusChanged(bool focused)
{
    if (!Initialized_)
        return;
    if (focused)
        Platform::Notifications::Current().CancelAll();
    else
        CreateAllPush();
}

void LocalPushManagerBase::CreateAllPush()
{
    // `CanSendPush` may record that a reminder was granted, so each template is asked once and a
    // yes is followed by scheduling. The order of `pushes` decides who is asked first.
    for (const LocalPushTemplate& push : pushes) {
        if (CanSendPush(push))
            CreatePush(push);
    }
}

void LocalPushManagerBase::CreatePush(const LocalPushTemplate& push)
{
    // The type's name is the identifier, so templates of one type share it. It also travels in
    // `UserInfo`.
    const std::string id = NameOf(push.type);
    // At most one picture is filled in, the one that the layout calls for; JUST_TEXT leaves both
    // empty.
    Platform::Notification notification{
        .ID = id,
        .DelaySeconds = push.sendAtEndDay ? SecondsToMidnight() : push.delay,
        .LargeIcon = push.layout == LOCAL_PUSH_LAYOUT::LARGE_ICON ? push.large_icon_filename : "",
        .BigPicture = push.layout == LOCAL_PUSH_LAYOUT::BANNER ? push.banner_filename : "",
        .UserInfo = {{"ID", id}},
    };
    // The base version of this call changes nothing, so title and body stay empty unless a derived
    // class fills them.
    SetCustomStringArgs(push, notification.Title, notification.Body);
    // Logged before the reminder is handed over, so the event does not show that it was displayed.
    LogScheduled(push.type);
    Platform::Notifications::Current().Schedule(notification, {});
}

} // namespace Brevanto::LocalPush
