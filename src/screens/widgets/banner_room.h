// How much room the banner advertisement needs.

#pragma once

#include "engine/core/geometry.h"

namespace Brevanto::Sudoku::UI {

/// Remembers the last banner's size, so that the room stays free while the next one loads.
class BannerRoom {
public:
    /// In pixels: the height of the present banner, or with none that of the last.
    float Height();

private:
    Vec2 OldBannerSize_;
};

} // namespace Brevanto::Sudoku::UI
