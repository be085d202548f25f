// The social-network client. Callbacks run at the start of a later frame.

#pragma once

#include "engine/core/service.h"
#include "platform/event_parameters.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Platform {

struct SocialProfile {
    std::string UserId;
    std::string Name;
};

struct SharedLink {
    std::string Url;
    std::string Title;
    std::string Description;
};

struct ShareResult {
    bool Cancelled = false;
    std::string Error;
};

class SocialNetwork : public Service<SocialNetwork> {
public:
    /// `onHide` is told whenever the client's own interface covers or uncovers the app.
    virtual void Initialize(std::function<void()> onDone, std::function<void(bool isGameShown)> onHide) = 0;
    virtual bool IsInitialized() const = 0;
    virtual void ActivateApp() = 0;

    virtual void LogAppEvent(std::string_view name, std::optional<float> valueToSum,
                             const EventParameters& parameters) = 0;
    virtual void SetAdvertiserTracking(bool enabled) = 0;

    virtual void LogIn(const std::vector<std::string>& readPermissions, std::function<void()> onDone) = 0;
    virtual void LogOut() = 0;
    virtual bool IsLoggedIn() const = 0;
    virtual std::optional<SocialProfile> CurrentProfile() const = 0;
    virtual std::string AccessToken() const = 0;

    virtual void ShareLink(const SharedLink& link, std::function<void(const ShareResult&)> onDone) = 0;
};

} // namespace Platform
