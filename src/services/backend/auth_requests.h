// The four requests by which the client obtains its credentials, with their answers.

#pragma once

#include "services/backend/service_request.h"

namespace Quorrel::GameServices {

/// Answered with an `InstallationKey`.
class RegisterDevice final : public BaseServiceRequest {
public:
    struct RegisterDeviceData : BaseData<RegisterDeviceData> {
        std::string app_version;
        std::string app_platform = "0";
        std::string device_udid;
        std::string app_id;

        void Describe(Fields& fields)
        {
            fields("app_version", app_version)("app_platform", app_platform);
            fields("device_udid", device_udid)("app_id", app_id);
        }
    };

    RegisterDevice(const std::string& deviceID, const std::string& appID, const std::string& appVersion);
};

struct InstallationKey {
    std::string InstallationID;
    /// Signs the device and session credentials. Never log or show it.
    std::string SecretKey;

    void Describe(Fields& fields) { fields("InstallationID", InstallationID)("SecretKey", SecretKey); }
    bool IsComplete() const { return !InstallationID.empty() && !SecretKey.empty(); }

    /// None unless the text holds a complete key.
    static std::optional<InstallationKey> CreateFromJSON(std::string_view text);
};

/// Answered with a `SessionKey`.
class StartSession final : public BaseServiceRequest {
public:
    struct StartSessionData : BaseData<StartSessionData> {
        std::string network_status = "wifi";
        std::string device_model;
        std::string device_vendor;
        std::string screen_width;
        std::string os_version;
        std::string locale;
        std::string screen_height;
        std::string os_name;

        void Describe(Fields& fields)
        {
            fields("network_status", network_status)("device_model", device_model)("device_vendor", device_vendor);
            fields("screen_width", screen_width)("os_version", os_version)("locale", locale);
            fields("screen_height", screen_height)("os_name", os_name);
        }
    };

    explicit StartSession(const std::string& locale);
};

struct SessionKey {
    std::string SessionID;
    int32_t ValidForSec = 0;

    void Describe(Fields& fields) { fields("SessionID", SessionID)("ValidForSec", ValidForSec); }
    bool IsComplete() const { return !SessionID.empty(); }

    /// None unless the text holds a complete key.
    static std::optional<SessionKey> CreateFromJSON(std::string_view text);
};

/// Answered with a `LoginResult`.
class LoginUser final : public BaseServiceRequest {
public:
    LoginUser();
};

/// Answered with a `LoginResult`.
class RefreshAuthentication final : public BaseServiceRequest {
public:
    struct Data : BaseData<Data> {
        std::string refresh_token;

        void Describe(Fields& fields) { fields("refresh_token", refresh_token); }
    };

    explicit RefreshAuthentication(const std::string& refresh_token);
};

struct LoginResult {
    std::string nickname;
    std::string token;
    std::string expires_at;
    /// Seconds, in decimal.
    std::string expires_in;
    std::string refresh_token;
    std::string refresh_token_expires_at;
    /// Seconds, in decimal.
    std::string refresh_token_expires_in;

    void Describe(Fields& fields)
    {
        fields("nickname", nickname)("token", token)("expires_at", expires_at)("expires_in", expires_in);
        fields("refresh_token", refresh_token)("refresh_token_expires_at", refresh_token_expires_at);
        fields("refresh_token_expires_in", refresh_token_expires_in);
    }

    bool IsComplete() const
    {
        return !token.empty() && !expires_in.empty() && !refresh_token.empty() && !refresh_token_expires_in.empty();
    }

    /// None unless the text holds a complete result.
    static std::optional<LoginResult> CreateFromJSON(std::string_view text);
};

} // namespace Quorrel::GameServices
