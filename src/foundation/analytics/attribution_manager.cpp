/*
 * Reports events and ad revenue to the attribution service. The constructor reads the app token
 * and the event tokens from the settings, `Initialize` starts the service with them, and the two
 * log operations then use it.
 */
#include "foundation/analytics/attribution_manager.h"

#include "platform/attribution.h"
#include "platform/settings.h"

#include <algorithm>

namespace Brevanto {

using Platform::Attribution;

REGISTER_COMPONENT(AttributionManager);

AttributionManager::AttributionManager() : AppToken(Platform::Settings::Current().Text("attribution_app_token"))
{
    auto tokens = Platform::Settings::Current().Get<std::map<std::string, std::string>>("attribution_event_tokens");
    for (const auto id : EnumValues<AttributionEventDef::EVENT_ID>()) {
        // An id with a missing or empty token gets no definition. `[]` adds an empty entry for a
        // missing key, but only to this local map.
        if (const std::string& token = tokens[NameOf(id)]; !token.empty())
            EventsDefinition.push_back({id, token});
    }
}

void AttributionManager::Initialize()
{
    Attribution::Current().Start(
        {.AppToken = AppToken, .Environment = Platform::AttributionEnvironment::Production, .SuppressLogging = true});
}

// Null when the id has no token. The pointer leads into `EventsDefinition` and is good only until
// that list changes.
const AttributionEventDef* AttributionManager::GetEventDefinition(AttributionEventDef::EVENT_ID id) const
{
    const auto found = std::ranges::find(EventsDefinition, id, &AttributionEventDef::EventID);
    return found == EventsDefinition.end() ? nullptr : &*found;
}

// An id without a token is skipped silently, so an event can be left out through the settings
// alone.
void AttributionManager::LogEvent(AttributionEventDef::EVENT_ID id)
{
    if (const AttributionEventDef* definition = GetEventDefinition(id))
        Attribution::Current().TrackEvent(definition->EventToken);
}

void AttributionManager::LogRevenue(int64_t adValue, std::string currencyCode, std::string revenueSource)
{
    // The value comes in millionths: 2,500,000 becomes 2.5. A float keeps about seven significant
    // digits, which is plenty for a single ad.
    const float amount = static_cast<float>(adValue) / 1'000'000.0f;
    Attribution::Current().TrackAdRevenue({std::move(revenueSource), amount, std::move(currencyCode)});
}

} // namespace Brevanto
