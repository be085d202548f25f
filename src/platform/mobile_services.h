// The mobile-services suite: its dependency check, analytics, push messages and deep links. Its remote configuration
// is in remote_config.h. Callbacks and signals arrive on the main thread, at the start of a later frame.

#pragma once

#include "engine/core/service.h"
#include "engine/core/signal.h"
#include "engine/data/enum_names.h"
#include "platform/event_parameters.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace Platform {

enum class DependencyStatus { Available, Missing, UnavailableOther };
NAME_ENUM(DependencyStatus, Available, Missing, UnavailableOther)

struct PushMessage {
    std::map<std::string, std::string> Data;
};

class MobileServices : public Service<MobileServices> {
public:
    static constexpr std::string_view AppOpenEvent = "app_open";
    static constexpr std::string_view ScreenViewEvent = "screen_view";
    static constexpr std::string_view ScreenNameParameter = "screen_name";

    /// The answer is none when the check itself failed.
    virtual void CheckDependencies(std::function<void(std::optional<DependencyStatus>)> onDone) = 0;
    virtual void EnsureDefaultApp() = 0;

    /// Collection is on at first.
    virtual void SetCollectionEnabled(bool enabled) = 0;
    virtual void LogEvent(std::string_view name, const EventParameters& parameters = {}) = 0;
    virtual void SetUserProperty(std::string_view name, std::string_view value) = 0;

    virtual void RequestPushPermission(std::function<void(bool granted)> onDone) = 0;
    virtual void RequestPushToken(std::function<void(std::string token)> onDone) = 0;

    /// The message that launched the app is held back until this is called, so that someone is listening.
    virtual void StartMessaging() = 0;

    Signal<const PushMessage&> OnMessageReceived;
    Signal<const std::string&> OnTokenReceived;
    /// Carries the link's address.
    Signal<const std::string&> OnDeepLink;
};

} // namespace Platform
