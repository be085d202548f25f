// Local notifications as desktop notifications. They fall due only while the game still runs.

#pragma once

#include "platform/notifications.h"

#include <map>
#include <memory>
#include <string>

class QTimer;

namespace Platform {

/// Needs Qt's event loop. The bus is not touched until a notification falls due.
class DesktopNotifications final : public Notifications {
public:
    /// An empty `busAddress` is the session bus.
    explicit DesktopNotifications(std::string launchedBy, std::string busAddress = {});
    ~DesktopNotifications() override;

    void RequestPermission(NotificationOptions options, std::function<void(bool granted)> onAnswer) override;
    void Schedule(const Notification& notification, std::function<void(bool scheduled)> onDone) override;
    void CancelAll() override;

private:
    const std::string BusAddress_;
    std::map<std::string, std::unique_ptr<QTimer>> Timers_;
};

} // namespace Platform
