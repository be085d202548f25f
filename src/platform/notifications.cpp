// The hand-over of the notification that launched the app.

#include "platform/notifications.h"

#include <utility>

namespace Platform {

void Notifications::Listen(const Referable& owner, std::function<void(const ReceivedNotification&)> listener)
{
    OnReceived_.Connect(owner, std::move(listener));
    if (const auto id = std::exchange(LaunchedBy_, std::nullopt))
        OnReceived_.Raise({.ID = *id, .LaunchedApp = true});
}

} // namespace Platform
