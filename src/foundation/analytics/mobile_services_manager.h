// The bridge to the mobile-services suite: its dependency check, push messages and user properties.

#pragma once

#include "foundation/analytics/app_open_params.h"
#include "foundation/essentials/manager.h"
#include "platform/mobile_services.h"

#include <optional>

namespace Brevanto {

class MobileServicesManager final : public Manager<MobileServicesManager> {
public:
    enum class STATUS : int32_t { INITIALIZING, OK, ERROR };

    /// Of the dependency check, which begins when the bridge starts. It leaves `INITIALIZING` once, for good.
    static STATUS Status();

    /// From the last valid push message. Whoever acts on it clears it.
    static std::optional<Sudoku::AppOpenParams>& AppOpenParams();

    void AskForPermissions();
    void SetupMessaging();
    void SetupDynamicLinks();
    void ClearIOSBadge() {}
    Routine GetTokenAsync();

    void OnMessageReceived(const Platform::PushMessage& message);
    void OnTokenReceived(const std::string& /*token*/) {}
    void OnDynamicLink(const std::string& /*address*/) {}

    // Each does nothing unless the status is `OK`.
    void SetUserPropertyConnection(std::string_view value);
    /// Takes the value from the `InternetChecker`.
    void SetUserPropertyConnection(const Component& sender, bool value);
    void SetUserPropertyTimestamp();
    void SetUserPropertyIDFA(bool enabled);
    void SetUserPropertyLTV(int64_t value);

private:
    void OnStart() override;
    void OnDependenciesChecked(std::optional<Platform::DependencyStatus> answer);

    Platform::DependencyStatus DependencyStatus_ = Platform::DependencyStatus::UnavailableOther;
};

} // namespace Brevanto
