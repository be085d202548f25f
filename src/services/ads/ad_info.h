// The authored ad units.

#pragma once

#include "engine/assets/asset.h"
#include "foundation/essentials/udictionary.h"

#include <string>

namespace Quorrel::Ads {

/// Only `Network` has adapters; units of the other sources are left out of every cascade.
enum class AdSource { Network, AltNetwork, Local };
NAME_ENUM(AdSource, Network, AltNetwork, Local)

struct AdInfo {
    AdSource Source = AdSource::Network;
    std::string AndroidCode_;
    std::string iOSCode_;

    const std::string& Code() const { return AndroidCode_; }

    void Describe(Fields& fields) { fields("Source", Source)("_AndroidCode", AndroidCode_)("_iOSCode", iOSCode_); }
};

/// By ad-unit key. Keys must differ in more than letter case.
using AdDataDictionary = Essentials::UDictionary<std::string, Asset<AdInfo>>;

} // namespace Quorrel::Ads
