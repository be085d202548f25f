// Whether the device is online.

#pragma once

#include "engine/core/service.h"
#include "engine/core/signal.h"

namespace Platform {

enum class ReachabilityStatus { Offline, PendingVerification, Error, Mismatch, NetVerified };

class Reachability : public Service<Reachability> {
public:
    /// `Offline` for as long as the `games_api_host` setting is unset, and the link's status after that.
    ReachabilityStatus Status();

    Signal<ReachabilityStatus> OnStatusChanged;

protected:
    /// Asked only while a host is set.
    virtual ReachabilityStatus LinkStatus() = 0;
};

} // namespace Platform
