// The desktop's frame loop.

#pragma once

#include "engine/core/geometry.h"

#include <functional>
#include <optional>

namespace Platform {

/// Opens the window, calls `start`, and runs the current `Runtime` until the window is closed or a signal ends the run;
/// the runtime has quit by the time this returns. Without a `size` the window is as large as suits the screen.
void RunInWindow(std::optional<Vec2> size, const std::function<void()>& start);

} // namespace Platform
