// The panels of a rating dialog.

#pragma once

#include "engine/data/enum_names.h"

#include <cstdint>

namespace Quorrel::AppRater {

/// `None` is no panel at all.
enum class AppRaterState : int32_t { None, InAppRate, Feedback };
NAME_ENUM(AppRaterState, None, InAppRate, Feedback)

} // namespace Quorrel::AppRater
