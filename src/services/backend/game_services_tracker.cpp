/*
 * Keeps the single instance of the API client and forwards to it. Initialize creates the instance;
 * until then the other static functions find a null pointer and do nothing. Stop ends the work of
 * both managers but leaves the instance in place, so a later Initialize does not start a new one.
 */
#include "services/backend/game_services_tracker.h"

#include "engine/core/statics.h"

namespace Quorrel::GameServices {

// Members are built in the order of their declaration, which matters here: the network manager
// keeps a reference to the offline data, and the offline manager is given both.
GameServicesTracker::GameServicesTracker(ClientIdentity identity)
    : OfflineData_(OfflinePersistentData::Load(OfflinePersistentData::FileName)),
      NetworkManager_(std::move(identity), OfflineData_), OfflineManager_(NetworkManager_, OfflineData_)
{
}

std::unique_ptr<GameServicesTracker>& GameServicesTracker::Instance()
{
    return Static<std::unique_ptr<GameServicesTracker>>();
}

void GameServicesTracker::Initialize(std::string locale, std::string deviceID, std::string appID,
                                     std::string appVersion, std::string origin)
{
    if (Instance())
        return;
    // The constructor is private, so std::make_unique could not call it.
    Instance().reset(new GameServicesTracker(
        {std::move(locale), std::move(deviceID), std::move(appID), std::move(appVersion), std::move(origin)}));
    LogInfo("[GameServicesTracker] Started Successfully.");
}

void GameServicesTracker::GetService(std::shared_ptr<IServiceRequest> request, RequestCallback onComplete)
{
    if (Instance())
        Instance()->InternalGetService(std::move(request), std::move(onComplete));
}

void GameServicesTracker::InternalGetService(std::shared_ptr<IServiceRequest> request, RequestCallback onComplete)
{
    NetworkManager_.Dispatch(std::move(request), std::move(onComplete));
}

void GameServicesTracker::Stop()
{
    if (Instance()) {
        Instance()->NetworkManager_.Stop();
        Instance()->OfflineManager_.Stop();
    }
}

} // namespace Quorrel::GameServices
