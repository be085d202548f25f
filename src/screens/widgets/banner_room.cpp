/*
 * Gives the banner's height, or the remembered one while it is 0.
 */
#include "screens/widgets/banner_room.h"

#include "services/ads/ads_manager.h"

namespace Brevanto::Sudoku::UI {

float BannerRoom::Height()
{
    const auto [width, height] = Quorrel::Ads::AdsManager::Instance().BannerSize();
    // After a 320 by 50 banner, a size of 0 by 0 still gives 50.
    const float room = height == 0 ? OldBannerSize_.y : height;
    if (Vec2{width, height}.Length() >= 1e-5f)
        OldBannerSize_ = {width, height};
    return room;
}

} // namespace Brevanto::Sudoku::UI
