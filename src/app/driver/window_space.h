// Requests and answers count window pixels from the top left; the engine counts them from the bottom left.

#pragma once

#include "engine/core/geometry.h"
#include "engine/data/json.h"

namespace Brevanto::Sudoku::Driver {

Vec2 FromWindow(Vec2 point);

/// `[x, y, width, height]`, in whole pixels.
Json ToWindow(const Rect& screenRect);

} // namespace Brevanto::Sudoku::Driver
