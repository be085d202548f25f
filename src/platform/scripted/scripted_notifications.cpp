// The journal entries of notifications.

#include "platform/scripted/scripted_notifications.h"

#include "platform/journal.h"

namespace Platform {

void ScriptedNotifications::RequestPermission(NotificationOptions, std::function<void(bool)> onAnswer)
{
    // Granted within this call. The check matters because calling an empty `std::function` throws.
    if (onAnswer)
        onAnswer(true);
}

void ScriptedNotifications::Schedule(const Notification& notification, std::function<void(bool)> onDone)
{
    // Replaces a pending notification with the same identifier, but the journal still gets an
    // entry for each call.
    Pending[notification.ID] = notification;
    Journal::Current().Record(
        "notification", notification.ID,
        Json::Object(
            {{"title", notification.Title}, {"body", notification.Body}, {"seconds", notification.DelaySeconds}}));
    if (onDone)
        onDone(true);
}

void ScriptedNotifications::CancelAll()
{
    // Cancelling while nothing is pending leaves no entry.
    if (!Pending.empty())
        Journal::Current().Record("notification", "cancel");
    Pending.clear();
}

} // namespace Platform
