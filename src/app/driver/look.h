// What a player would see, as the members of the answer to `look`.

#pragma once

#include "engine/data/json.h"
#include "engine/scene/scene_object.h"

namespace Brevanto::Sudoku::Driver {

/// The template names on the screen stack, top first.
Json LookAtScreens();

/// Whether any of it is drawn, with no opaque page in front.
bool CanBeSeen(const SceneObject& root);

/// The labels and the targets that can be seen, back to front.
Json LookAtObjects();

/// Null while no board shows.
Json LookAtBoard();

} // namespace Brevanto::Sudoku::Driver
