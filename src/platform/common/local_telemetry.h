// The mobile-services suite, the social-network client and the attribution client of a device that has none of them.
// What they are given to send goes to a sink of the host's choosing, and nowhere else.

#pragma once

#include "engine/data/json.h"
#include "platform/attribution.h"
#include "platform/mobile_services.h"
#include "platform/social_network.h"

namespace Platform {

/// `kind` is "analytics", "user_property", "social" or "attribution"; `parameters` is an object, or null for none.
using TelemetrySink = std::function<void(std::string kind, std::string name, Json parameters)>;

class LocalMobileServices : public MobileServices {
public:
    /// `launchPush` is the JSON data of the push message that launched the app, if one did. Throws, with one line for
    /// the player, when that is no JSON object.
    explicit LocalMobileServices(TelemetrySink sink, std::string_view launchPush = {});

    void CheckDependencies(std::function<void(std::optional<DependencyStatus>)> onDone) override;
    void EnsureDefaultApp() override {}

    void SetCollectionEnabled(bool enabled) override { IsCollecting_ = enabled; }
    void LogEvent(std::string_view name, const EventParameters& parameters = {}) override;
    void SetUserProperty(std::string_view name, std::string_view value) override;

    void RequestPushPermission(std::function<void(bool granted)> onDone) override;
    /// No push service issues one, so the token is empty.
    void RequestPushToken(std::function<void(std::string token)> onDone) override;
    void StartMessaging() override;

private:
    TelemetrySink Sink_;
    bool IsCollecting_ = true;
    std::optional<PushMessage> LaunchedBy_;
};

/// There is no account to log in to: a login ends with nobody logged in, and a share in an error.
class LocalSocialNetwork : public SocialNetwork {
public:
    explicit LocalSocialNetwork(TelemetrySink sink) : Sink_(std::move(sink)) {}

    void Initialize(std::function<void()> onDone, std::function<void(bool isGameShown)> onHide) override;
    bool IsInitialized() const override { return IsInitialized_; }
    void ActivateApp() override {}

    void LogAppEvent(std::string_view name, std::optional<float> valueToSum,
                     const EventParameters& parameters) override;
    void SetAdvertiserTracking(bool) override {}

    void LogIn(const std::vector<std::string>& readPermissions, std::function<void()> onDone) override;
    void LogOut() override {}
    bool IsLoggedIn() const override { return false; }
    std::optional<SocialProfile> CurrentProfile() const override { return std::nullopt; }
    std::string AccessToken() const override { return {}; }

    void ShareLink(const SharedLink& link, std::function<void(const ShareResult&)> onDone) override;

private:
    TelemetrySink Sink_;
    bool IsInitialized_ = false;
};

class LocalAttribution : public Attribution {
public:
    explicit LocalAttribution(TelemetrySink sink) : Sink_(std::move(sink)) {}

    void Start(const AttributionConfig&) override {}
    void TrackEvent(std::string_view eventToken) override;
    void TrackAdRevenue(const AdRevenue& revenue) override;

private:
    TelemetrySink Sink_;
};

struct LocalTelemetry {
    LocalTelemetry(const TelemetrySink& sink, std::string_view launchPush)
        : MobileServices(sink, launchPush), SocialNetwork(sink), Attribution(sink)
    {
    }

    LocalMobileServices MobileServices;
    LocalSocialNetwork SocialNetwork;
    LocalAttribution Attribution;
};

} // namespace Platform
