// The way from the settings screen into the tutorial game.

#pragma once

namespace Brevanto::Sudoku::UI {

/// Asks first when a game is in progress, since the tutorial takes the random game's place.
void ReplayTutorial();

} // namespace Brevanto::Sudoku::UI
