/*
 * Decides whether a house ad is complete enough to show and names the fields of its data.
 */
#include "services/ads/local_ad_info.h"

#include <algorithm>

namespace Quorrel::Ads {

void LocalAdLink::Describe(Fields& fields)
{
    fields("Sprite", Sprite)("Name", Name)("AppleLink", AppleLink)("GoogleLink", GoogleLink);
}

bool LocalAdInfo::IsValid() const
{
    // all_of is true for an empty list, so emptiness needs a test of its own.
    return !AdLinks.empty() && std::ranges::all_of(AdLinks, [](const LocalAdLink& link) {
        return link.Sprite && !link.AppleLink.empty() && !link.GoogleLink.empty();
    });
}

void LocalAdInfo::Describe(Fields& fields)
{
    AdInfo::Describe(fields);
    fields("AdLinks", AdLinks);
}

} // namespace Quorrel::Ads
