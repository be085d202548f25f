// Reachability as the desktop's network service reports it. It sends nothing to find out.

#pragma once

#include "platform/reachability.h"

#include <memory>

class QObject;

namespace Platform {

/// With a host set, the device counts as online unless the network service says that there is no link at all.
class DesktopReachability final : public Reachability {
public:
    DesktopReachability();
    ~DesktopReachability() override;

protected:
    ReachabilityStatus LinkStatus() override;

private:
    void Watch();

    ReachabilityStatus Status_ = ReachabilityStatus::NetVerified;
    /// Null until the first question; ends the watch.
    std::unique_ptr<QObject> Listener_;
};

} // namespace Platform
