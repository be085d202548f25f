// The states of the three ad slots. `RequestFailed` is one source failing, `Failed` the whole cascade.

#pragma once

#include "engine/data/enum_names.h"

namespace Quorrel::Ads {

enum class BannerState { None, Requesting, RequestFailed, Showing, Failed };
NAME_ENUM(BannerState, None, Requesting, RequestFailed, Showing, Failed)

enum class InterstitialState { None, Requesting, RequestFailed, Ready, Showing, Failed };
NAME_ENUM(InterstitialState, None, Requesting, RequestFailed, Ready, Showing, Failed)

enum class RewardedState { None, Requesting, RequestFailed, Ready, Showing, Rewarded, Failed };
NAME_ENUM(RewardedState, None, Requesting, RequestFailed, Ready, Showing, Rewarded, Failed)

} // namespace Quorrel::Ads
