// The install-attribution client.

#pragma once

#include "engine/core/service.h"

#include <string>
#include <string_view>

namespace Platform {

enum class AttributionEnvironment { Sandbox, Production };

// Unless told otherwise it uses the sandbox and keeps logging on, so production has to be chosen
// explicitly.
struct AttributionConfig {
    std::string AppToken;
    AttributionEnvironment Environment = AttributionEnvironment::Sandbox;
    bool SuppressLogging = false;
};

// `AdPayment` counts in millionths, so its amount must be divided by 1,000,000 for this one: 2500
// `Micros` become 0.0025.
struct AdRevenue {
    std::string Source;
    /// In whole units of the currency.
    double Amount = 0;
    std::string Currency;
};

class Attribution : public Service<Attribution> {
public:
    virtual void Start(const AttributionConfig& config) = 0;
    virtual void TrackEvent(std::string_view eventToken) = 0;
    virtual void TrackAdRevenue(const AdRevenue& revenue) = 0;
};

} // namespace Platform
