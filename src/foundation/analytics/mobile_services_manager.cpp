/*
 * Starts with an asynchronous dependency check, whose answer settles a static status that gates
 * the user properties. Push messages take another path: once messaging is set up, each one is
 * searched for known keys and may leave its parameters in a static optional for other code to pick
 * up. Messaging and the permission request are not started by the check, so they need their own
 * calls.
 */
#include "foundation/analytics/mobile_services_manager.h"

#include "engine/core/log.h"
#include "engine/core/statics.h"
#include "engine/data/strings.h"
#include "foundation/analytics/internet_checker.h"
#include "platform/clock.h"

namespace Brevanto {
namespace {

using Platform::MobileServices;
using STATUS = MobileServicesManager::STATUS;

struct BridgeStatics {
    STATUS Status = STATUS::INITIALIZING;
    std::optional<Sudoku::AppOpenParams> AppOpenParams;
};

/// The first of these keys that a message has decides, even when its value is of no use.
constexpr std::pair<const char*, Sudoku::AppOpenType> PushKeys[] = {
    {"givehints", Sudoku::AppOpenType::Offer},
    {"navigate", Sudoku::AppOpenType::Navigate},
};

// The one gate that the property setters share: a value that arrives before the check has
// succeeded is dropped, not queued, so the caller has to send it again later.
void SetUserProperty(std::string_view name, std::string_view value)
{
    if (MobileServicesManager::Status() == STATUS::OK)
        MobileServices::Current().SetUserProperty(name, value);
}

} // namespace

REGISTER_COMPONENT(MobileServicesManager);

STATUS MobileServicesManager::Status()
{
    return Static<BridgeStatics>().Status;
}

std::optional<Sudoku::AppOpenParams>& MobileServicesManager::AppOpenParams()
{
    return Static<BridgeStatics>().AppOpenParams;
}

void MobileServicesManager::OnStart()
{
    // The answer may come after this component is gone, so the callback holds a `Ref` and tests it
    // instead of using a bare `this`.
    MobileServices::Current().CheckDependencies([self = Ref(this)](auto answer) {
        if (self)
            self->OnDependenciesChecked(answer);
    });
}

void MobileServicesManager::OnDependenciesChecked(std::optional<Platform::DependencyStatus> answer)
{
    // Without an answer the field keeps `UnavailableOther`, which gives the log a name to print.
    // An empty optional also differs from `Available`, so a missing answer ends in `ERROR` too.
    DependencyStatus_ = answer.value_or(DependencyStatus_);
    if (answer != Platform::DependencyStatus::Available) {
        LogError("The mobile services' dependencies are not available: " + NameOf(DependencyStatus_));
        Static<BridgeStatics>().Status = STATUS::ERROR;
        return;
    }

    Static<BridgeStatics>().Status = STATUS::OK;
    MobileServices::Current().SetCollectionEnabled(true);
    MobileServices::Current().EnsureDefaultApp();
    SetupDynamicLinks();
}

void MobileServicesManager::AskForPermissions()
{
    MobileServices::Current().RequestPushPermission([](bool) {});
}

void MobileServicesManager::SetupMessaging()
{
    MobileServices& suite = MobileServices::Current();
    // Both handlers are connected before messaging starts, so that nothing delivered during the
    // start is missed.
    suite.OnMessageReceived.Connect(*this, &MobileServicesManager::OnMessageReceived);
    suite.OnTokenReceived.Connect(*this, &MobileServicesManager::OnTokenReceived);
    suite.StartMessaging();
}

void MobileServicesManager::SetupDynamicLinks()
{
    MobileServices::Current().OnDeepLink.Connect(*this, &MobileServicesManager::OnDynamicLink);
}

Routine MobileServicesManager::GetTokenAsync()
{
    // The flag is shared because the callback and the routine may end in either order. The token
    // itself is not kept; the routine only waits, frame by frame, until one has been delivered.
    const auto answered = std::make_shared<bool>(false);
    MobileServices::Current().RequestPushToken([answered](const std::string&) { *answered = true; });
    while (!*answered)
        co_await EndOfFrame{};
}

void MobileServicesManager::OnMessageReceived(const Platform::PushMessage& message)
{
    for (const auto& [key, type] : PushKeys) {
        const auto entry = message.Data.find(key);
        if (entry == message.Data.end())
            continue;
        // Text that is no number counts as 0, and only values above 0 are stored. "givehints" with
        // "5" stores an `Offer` of 5; "givehints" with "0" beside "navigate" with "3" stores
        // nothing and leaves the earlier parameters in place.
        if (const int32_t value = ParseNumber<int32_t>(entry->second).value_or(0); value > 0)
            AppOpenParams() = {type, value};
        return;
    }
}

void MobileServicesManager::SetUserPropertyConnection(std::string_view value)
{
    SetUserProperty("USER_CONNECTION_STATUS", value);
}

void MobileServicesManager::SetUserPropertyConnection(const Component&, bool)
{
    // The status is tested here as well as in the helper, so the checker's instance is not touched
    // before the status is `OK`.
    if (Status() == STATUS::OK)
        SetUserPropertyConnection(InternetChecker::Instance()->HasInternet() ? "ONLINE" : "OFFLINE");
}

void MobileServicesManager::SetUserPropertyTimestamp()
{
    SetUserProperty("FIRST_SESSION_TIMESTAMP", std::to_string(Platform::Clock::Current().UtcNow().ToFileTime()));
}

void MobileServicesManager::SetUserPropertyIDFA(bool enabled)
{
    SetUserProperty("IDFA_STATUS", enabled ? "ENABLED" : "DISABLED");
}

void MobileServicesManager::SetUserPropertyLTV(int64_t value)
{
    SetUserProperty("LTV", std::to_string(value));
}

} // namespace Brevanto
