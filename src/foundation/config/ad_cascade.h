// The order in which ad sources are tried. It is configured remotely, saved with the settings and used by the ads.

#pragma once

#include "engine/data/fields.h"

#include <cstdint>
#include <string>

namespace Quorrel::Ads {

/// Each text is a comma-separated list of ad-unit keys, the preferred one first.
struct AdCascade {
    std::string Banners;
    std::string Interstitials;
    std::string Rewarded;

    /// 0 for an empty cascade.
    int32_t Length() const { return static_cast<int32_t>(Banners.size() + Interstitials.size() + Rewarded.size()); }

    /// Tells whether a cascade has changed.
    std::string Hash() const { return Banners + Interstitials + Rewarded; }

    void Describe(Fields& fields) { fields("Banners", Banners)("Interstitials", Interstitials)("Rewarded", Rewarded); }
};

} // namespace Quorrel::Ads
