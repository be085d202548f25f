// The hand-over of the notification that launched the app.

#include "platform/notifications.h"

#include <utility>

namespace Platform {

void Notifications::Listen(const Referable& owner, std::function<void(const ReceivedNotification&)> listener)
{
    OnReceived_.Connect(owner, std::move(listener));
    if (!LaunchedBy_.empty())
        OnReceived_.Raise({.ID = std::exchange(LaunchedBy_, {}), .LaunchedApp = true});
}

} // namespace Platform
