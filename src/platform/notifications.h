// Local notifications: messages that the device shows for the app while it is away.

#pragma once

#include "engine/core/service.h"
#include "engine/core/signal.h"

#include <functional>
#include <map>
#include <string>

namespace Platform {

struct Notification {
    /// Scheduling replaces a pending notification with the same identifier.
    std::string ID;
    std::string Title;
    std::string Body;
    double DelaySeconds = 0;
    bool Repeats = false;
    /// Pictures by their file names in `content/notifications/`; empty for none.
    std::string LargeIcon;
    std::string BigPicture;
    std::map<std::string, std::string> UserInfo;
};

struct ReceivedNotification {
    std::string ID;
    bool LaunchedApp = false;
};

struct NotificationOptions {
    bool Alerts = false;
    bool Badges = false;
    bool Sounds = false;
};

/// Callbacks are optional and run on the main thread.
class Notifications : public Service<Notifications> {
public:
    virtual void RequestPermission(NotificationOptions options, std::function<void(bool granted)> onAnswer) = 0;
    virtual void Schedule(const Notification& notification, std::function<void(bool scheduled)> onDone) = 0;
    virtual void CancelAll() = 0;

    /// The first listener hears at once of the notification that launched the app, if one did.
    void Listen(const Referable& owner, std::function<void(const ReceivedNotification&)> listener);

protected:
    /// `launchedBy` is the identifier of the notification that launched the app; empty for none.
    explicit Notifications(std::string launchedBy) : LaunchedBy_(std::move(launchedBy)) {}

private:
    Signal<const ReceivedNotification&> OnReceived_;
    std::string LaunchedBy_;
};

} // namespace Platform
