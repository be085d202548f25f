// The game's reminders: at most one a day, and only of a game that waits to be finished.

#pragma once

#include "services/notifications/local_push_manager_base.h"

namespace Brevanto::LocalPush {

class LocalPushManager final : public LocalPushManagerBase {
public:
    /// Applies the remote values to every template of that type.
    static void SetRemotePush(const RC_LocalPushBase& remote, LOCAL_PUSH_TYPE type);

    /// Tells the store, once there is one, of a notification that launched the app.
    void OnNotificationReceived(const Platform::ReceivedNotification& result) override;
    /// A yes uses up the day's reminder.
    bool CanSendPush(const LocalPushTemplate& push) override;
    void SetCustomStringArgs(const LocalPushTemplate& push, std::string& title, std::string& body) override;
};

} // namespace Brevanto::LocalPush
