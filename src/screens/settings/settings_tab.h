// The tabs of the settings screen, one of which it is pushed with.

#pragma once

#include "engine/data/enum_names.h"

#include <cstdint>

namespace Brevanto::Sudoku::UI {

enum class Settings_Tab : int32_t { Settings, Store };
NAME_ENUM(Settings_Tab, Settings, Store)

} // namespace Brevanto::Sudoku::UI
