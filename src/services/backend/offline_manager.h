// Sends the stored requests again, oldest first, until each has been delivered.

#pragma once

#include "services/backend/network_manager.h"

namespace Quorrel::GameServices {

class OfflineManager final : public Referable {
public:
    /// Starts the loop.
    OfflineManager(NetworkManager& networkManager, OfflinePersistentData& offlineData);

    /// The loop ends at its next turn.
    void Stop() { Active_ = false; }

private:
    Routine RunResends();
    void ResendFirst();

    NetworkManager& NetworkManager_;
    OfflinePersistentData& OfflineData_;
    std::shared_ptr<IServiceRequest> ActiveRequest_;
    bool Active_ = true;
};

} // namespace Quorrel::GameServices
