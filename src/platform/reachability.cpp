/*
 * Reads the host setting afresh on each call, so a change counts at once.
 */
#include "platform/reachability.h"

#include "platform/settings.h"

namespace Platform {

ReachabilityStatus Reachability::Status()
{
    return Settings::Current().Text("games_api_host").empty() ? ReachabilityStatus::Offline : LinkStatus();
}

} // namespace Platform
