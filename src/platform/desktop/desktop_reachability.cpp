/*
 * Keeps the last known link state and announces changes to it. The first question starts the
 * watch, and later changes arrive through the main queue, where the state is updated and the event
 * raised.
 */
#include "platform/desktop/desktop_reachability.h"

#include "engine/core/main_queue.h"

#include <QNetworkInformation>

namespace Platform {
namespace {

ReachabilityStatus FromQt(QNetworkInformation::Reachability reachability)
{
    // Unknown, local and site-only reachability all count as online.
    return reachability == QNetworkInformation::Reachability::Disconnected ? ReachabilityStatus::Offline
                                                                           : ReachabilityStatus::NetVerified;
}

} // namespace

DesktopReachability::DesktopReachability() = default;
DesktopReachability::~DesktopReachability() = default;

ReachabilityStatus DesktopReachability::LinkStatus()
{
    if (!Listener_)
        Watch();
    return Status_;
}

void DesktopReachability::Watch()
{
    // Set before the backend is tried, so a failed load is not repeated at each question and the
    // status keeps its initial value.
    Listener_ = std::make_unique<QObject>();
    if (!QNetworkInformation::loadBackendByName(u"networkmanager"))
        return;

    const QNetworkInformation* network = QNetworkInformation::instance();
    Status_ = FromQt(network->reachability());
    QObject::connect(network, &QNetworkInformation::reachabilityChanged, Listener_.get(),
                     [this](QNetworkInformation::Reachability reachability) {
                         // Compared only when the posted call runs. Going from site-only to online
                         // maps to the same status, so nothing is raised.
                         MainQueue::Current().Post([this, status = FromQt(reachability)] {
                             if (std::exchange(Status_, status) != status)
                                 OnStatusChanged.Raise(status);
                         });
                     });
}

} // namespace Platform
