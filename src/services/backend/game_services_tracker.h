// The entry to the games API client.

#pragma once

#include "services/backend/offline_manager.h"

namespace Quorrel::GameServices {

class GameServicesTracker {
public:
    /// Only the first call acts. `origin` is the product's web site: scheme and host.
    static void Initialize(std::string locale, std::string deviceID, std::string appID, std::string appVersion,
                           std::string origin);

    /// Queues the request; `onComplete` is called once, on the main thread. Before `Initialize` the call is ignored.
    static void GetService(std::shared_ptr<IServiceRequest> request, RequestCallback onComplete);
    static void Stop();

    void InternalGetService(std::shared_ptr<IServiceRequest> request, RequestCallback onComplete);

private:
    explicit GameServicesTracker(ClientIdentity identity);

    static std::unique_ptr<GameServicesTracker>& Instance();

    OfflinePersistentData OfflineData_;
    NetworkManager NetworkManager_;
    OfflineManager OfflineManager_;
};

} // namespace Quorrel::GameServices
