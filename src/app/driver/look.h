// What a player would see, as the members of the answer to `look`.

#pragma once

#include "engine/data/json.h"

namespace Brevanto::Sudoku::Driver {

/// The template names on the screen stack, top first.
Json LookAtScreens();

/// The labels and the targets that can be seen, back to front.
Json LookAtObjects();

/// Null while no board shows.
Json LookAtBoard();

} // namespace Brevanto::Sudoku::Driver
