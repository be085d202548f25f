// Notifications that are noted and never shown.

#pragma once

#include "platform/notifications.h"

#include <map>
#include <string>

namespace Platform {

/// Journal entries are of the kind "notification". A scheduled one is named by its identifier; "cancel" says that
/// pending ones were cancelled.
class ScriptedNotifications final : public Notifications {
public:
    explicit ScriptedNotifications(std::string launchedBy) : Notifications(std::move(launchedBy)) {}

    void RequestPermission(NotificationOptions options, std::function<void(bool granted)> onAnswer) override;
    void Schedule(const Notification& notification, std::function<void(bool scheduled)> onDone) override;
    void CancelAll() override;

    /// By identifier.
    std::map<std::string, Notification> Pending;
};

} // namespace Platform
