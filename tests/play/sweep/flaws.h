// What must not be seen on any screen.

#pragma once

#include "support/player.h"

/// One line for each text that is cut, untranslated or lacks a glyph, and for each tap target of the top screen that is
/// too small, out of `area` (where the screens lie, clear of the banner), or under another target.
std::vector<std::string> FindFlaws(Player& player, const Rect& area);
