// Reachability that follows the settings: online exactly while a games host is set.

#pragma once

#include "platform/reachability.h"
#include "platform/settings.h"

namespace Platform {

class ScriptedReachability final : public Reachability {
public:
    ReachabilityStatus Status() override
    {
        return Settings::Current().Text("games_api_host").empty() ? ReachabilityStatus::Offline
                                                                  : ReachabilityStatus::NetVerified;
    }
};

} // namespace Platform
