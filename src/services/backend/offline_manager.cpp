/*
 * One coroutine wakes every five seconds and, while no request is in flight, hands the front entry
 * of the stored queue to the network manager.
 */
#include "services/backend/offline_manager.h"

#include "engine/routines/scheduler.h"

namespace Quorrel::GameServices {

OfflineManager::OfflineManager(NetworkManager& networkManager, OfflinePersistentData& offlineData)
    : NetworkManager_(networkManager), OfflineData_(offlineData)
{
    RunRoutine(RunResends());
}

Routine OfflineManager::RunResends()
{
    constexpr RealSeconds Period{5};
    while (Active_) {
        if (!ActiveRequest_)
            ResendFirst();
        co_await Period;
    }
}

void OfflineManager::ResendFirst()
{
    ActiveRequest_ = OfflineData_.GetRequest();
    if (!ActiveRequest_)
        return;

    NetworkManager_.Dispatch(ActiveRequest_, [self = Ref(this)](const IServiceRequest& request) {
        // The front entry is still the one just sent, since new ones join at the back; a failure
        // leaves it there for a later turn.
        if (request.Successful)
            self->OfflineData_.RemoveRequest();
        self->ActiveRequest_ = nullptr;
    });
}

} // namespace Quorrel::GameServices
