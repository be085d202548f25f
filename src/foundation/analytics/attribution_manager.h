// The bridge to the install-attribution client: milestones and advertising revenue.

#pragma once

#include "foundation/essentials/app_singleton.h"

#include <string>
#include <vector>

namespace Brevanto {

/// Which token of the attribution service stands for which milestone.
struct AttributionEventDef {
    enum class EVENT_ID : int32_t { WON_3_GAMES, WON_10_GAMES };

    EVENT_ID EventID = EVENT_ID::WON_3_GAMES;
    std::string EventToken;
};
NAME_ENUM(AttributionEventDef::EVENT_ID, WON_3_GAMES, WON_10_GAMES)

class AttributionManager final : public ::Singleton<AttributionManager> {
public:
    /// Takes its tokens from the settings `attribution_app_token` and `attribution_event_tokens`.
    AttributionManager();

    std::string AppToken;
    std::vector<AttributionEventDef> EventsDefinition;

    void Initialize();

    /// The first for that milestone; null when there is none.
    const AttributionEventDef* GetEventDefinition(AttributionEventDef::EVENT_ID id) const;
    void LogEvent(AttributionEventDef::EVENT_ID id);

    /// `adValue` is in millionths of the currency.
    void LogRevenue(int64_t adValue, std::string currencyCode, std::string revenueSource);
};

} // namespace Brevanto
