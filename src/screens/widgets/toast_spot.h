// Where on a screen a toast covers nothing that takes taps.

#pragma once

#include "engine/scene/component.h"

namespace Brevanto::Sudoku::UI {

/// Its object's rectangle is the room for a toast that comes over its screen. A screen without one has its toasts
/// where the toast's template puts them.
class ToastSpot final : public Component {};

} // namespace Brevanto::Sudoku::UI
