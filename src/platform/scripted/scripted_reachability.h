// Reachability that changes only when it is told to.

#pragma once

#include "platform/reachability.h"
#include "platform/settings.h"

namespace Platform {

class ScriptedReachability final : public Reachability {
public:
    ReachabilityStatus Status() override
    {
        return Settings::Current().Text("games_api_host").empty() ? ReachabilityStatus::Offline : Link_;
    }

    /// The status for as long as a host is set.
    void SetLink(ReachabilityStatus link)
    {
        const ReachabilityStatus before = Status();
        Link_ = link;
        if (Status() != before)
            OnStatusChanged.Raise(link);
    }

private:
    ReachabilityStatus Link_ = ReachabilityStatus::NetVerified;
};

} // namespace Platform
