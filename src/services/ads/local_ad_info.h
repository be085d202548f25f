// House ads: the maker's own pictures, each linked to a store page.

#pragma once

#include "engine/render/sprite.h"
#include "services/ads/ad_info.h"

#include <string>
#include <vector>

namespace Quorrel::Ads {

struct LocalAdLink {
    Engine::Sprite Sprite;
    std::string Name;
    std::string AppleLink;
    std::string GoogleLink;

    void Describe(Fields& fields);
};

struct LocalAdInfo : AdInfo {
    std::vector<LocalAdLink> AdLinks;

    /// There are links, and each has its picture and both addresses.
    bool IsValid() const;

    void Describe(Fields& fields);
};

} // namespace Quorrel::Ads
