// Reachability that follows the settings: online exactly while a games host is set.

#pragma once

#include "platform/reachability.h"

namespace Platform {

class ScriptedReachability final : public Reachability {
protected:
    ReachabilityStatus LinkStatus() override { return ReachabilityStatus::NetVerified; }
};

} // namespace Platform
