// Reports of what ads have earned.

#pragma once

#include "engine/core/signal.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Quorrel::Ads {

enum class LVT_SOURCE { BANNER, INTERSTITIAL, REWARDED };

/// One paid showing.
struct UserLVTPaidEventData {
    /// Millionths of the currency's unit.
    int64_t ammount = 0;
    std::string currency;
    std::string precision;
    int32_t precisionInt = 0;
    std::string adUnit;
    /// The class name of the source that served the ad, when the client knows it.
    std::optional<std::string> network;
};

struct UserLVTChangedData : UserLVTPaidEventData {
    /// The lifetime total with this report in it.
    int64_t LVT = 0;
    LVT_SOURCE source = LVT_SOURCE::BANNER;
};

using UserLVTPaidEvent = Signal<const UserLVTPaidEventData&>;
using UserLVTChangedEvent = Signal<const UserLVTChangedData&>;

} // namespace Quorrel::Ads
