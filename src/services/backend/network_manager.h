// The queue of requests to the games API. It works off one at a time, first obtaining the credentials that it needs.

#pragma once

#include "engine/routines/routine.h"
#include "services/backend/offline_persistent_data.h"
#include "services/backend/service_persistent_data.h"

#include <deque>

namespace Quorrel::GameServices {

/// How the client introduces itself to the server.
struct ClientIdentity {
    std::string Locale;
    std::string DeviceID;
    std::string AppID;
    std::string AppVersion;
    std::string Origin;
};

using RequestCallback = std::function<void(IServiceRequest&)>;

class NetworkManager final : public Referable {
public:
    static constexpr const char* HEADER_TOKEN = "X-AUTH-TOKEN";
    static constexpr const char* USER_HEADER_TOKEN = "X-USER-AUTH-TOKEN";
    static constexpr const char* ORIGIN_HEADER = "ORIGIN";
    static constexpr const char* APP_HEADER = "X-APP-ID";
    static constexpr const char* VERSION_HEADER = "X-APP-VERSION";
    static constexpr const char* AUTH = "BV_V1 ";

    /// Loads the credentials and starts the queue's loop.
    NetworkManager(ClientIdentity identity, OfflinePersistentData& offlineData);

    /// `onComplete` is called once, when the request has succeeded or been given up.
    void Dispatch(std::shared_ptr<IServiceRequest> request, RequestCallback onComplete);

    /// The loop ends at its next turn.
    void Stop() { Active_ = false; }

    /// Empty until the stored credentials have been unsealed.
    std::string DeviceToken() const { return IsUnsealed_ ? ServiceData_.GetToken(TokenType::DEVICE) : ""; }
    std::string SessionToken() const { return IsUnsealed_ ? ServiceData_.GetToken(TokenType::SESSION) : ""; }

    /// HMAC-SHA1, as the Base64 of its hexadecimal text: that is what the server compares.
    static std::string ComputeHmac(std::string_view input, std::string_view key);

private:
    enum class ProcessState { Try, Failed, Success };

    /// How one step of a pass ended. `Refused` is a 401, after which the credentials at fault are gone.
    enum class Outcome { Done, Refused, Failed };

    struct DispatchRequest {
        std::shared_ptr<IServiceRequest> Request;
        RequestCallback OnComplete;
    };

    // network_manager.cpp
    Routine RunQueue();
    Routine ProcessRequestAsync(DispatchRequest entry);
    /// With nothing to clear, a 401 is a failure like any other.
    Routine Send(IServiceRequest& request, TokenType clearedOnRefusal, Outcome& outcome);
    Routine BeginDispatchAsync(IServiceRequest& request);
    void UpdateHeaders(IServiceRequest& request) const;

    // network_manager_credentials.cpp
    Routine UnlockKeyStore();
    Routine Authorise(TokenType needed, Outcome& outcome);
    Routine ObtainDeviceToken(Outcome& outcome);
    Routine ObtainSessionToken(Outcome& outcome);
    Routine ObtainUserToken(Outcome& outcome);
    /// An answer that lacks what it should hold turns the outcome into a failure.
    template <typename Answer>
    static std::optional<Answer> TakeAnswer(const IServiceRequest& request, Outcome& outcome);
    void StoreLogin(const LoginResult& login);
    void ClearTokens(TokenType types);
    bool Holds(TokenType type) const { return !ServiceData_.GetToken(type).empty(); }

    const ClientIdentity Identity_;
    ServicePersistentData ServiceData_;
    OfflinePersistentData& OfflineData_;
    std::deque<DispatchRequest> Queue_;
    bool Active_ = true;
    bool IsUnsealed_ = false;
};

} // namespace Quorrel::GameServices
