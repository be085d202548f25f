// Schedules reminders when the app goes away and cancels them when it is back, so that none fires in play.

#pragma once

#include "foundation/essentials/app_singleton.h"
#include "platform/notifications.h"
#include "services/notifications/local_push_template.h"

#include <string>
#include <vector>

namespace Brevanto::LocalPush {

class LocalPushManagerBase : public ::Singleton<LocalPushManagerBase> {
public:
    using LOCAL_PUSH_TYPE = LocalPush::LOCAL_PUSH_TYPE;
    using LOCAL_PUSH_LAYOUT = LocalPush::LOCAL_PUSH_LAYOUT;

    static bool IsInitialized() { return HasInstance() && Instance().Initialized_; }

    void Describe(Fields& fields) override;

    /// Leaves every template unavailable until remote configuration switches it on.
    void Initialize();
    void CreateAllPush();
    void CreatePush(const LocalPushTemplate& push);

    virtual void OnNotificationReceived(const Platform::ReceivedNotification&) {}
    virtual bool CanSendPush(const LocalPushTemplate&) { return true; }
    virtual void SetCustomStringArgs(const LocalPushTemplate&, std::string& /*title*/, std::string& /*body*/) {}

    /// In order of preference.
    std::vector<LocalPushTemplate> pushes;
    std::vector<std::string> possibleLargeIcons;
    std::vector<std::string> possibleBanners;

private:
    void OnFocusChanged(bool focused) override;

    bool Initialized_ = false;
};

} // namespace Brevanto::LocalPush
