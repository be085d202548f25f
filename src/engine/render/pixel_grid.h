// Fitting rectangles to whole pixels, so that edges are crisp at every size of the display.

#pragma once

#include "engine/core/geometry.h"

inline namespace Engine {

/// The nearest whole pixel.
float SnapToPixel(float position);

/// Each edge goes to its nearest pixel, so rectangles that abut leave no seam. A thin line keeps its width instead,
/// and at least one pixel of it, so equal lines look equal wherever they fall.
Rect SnapEdges(const Rect& rect);

/// Rounds the size and then the place, so a square stays square.
Rect SnapKeepingSize(const Rect& rect);

/// The whole pixels that the rectangle touches.
Rect PixelsAround(const Rect& rect);

/// Whether the transform maps a rectangle to one whose sides are level and upright.
bool KeepsAxes(const Affine& transform);

/// Whether it also neither turns nor mirrors.
bool IsUpright(const Affine& transform);

/// Pixels to one unit, along the axis that the transform stretches more.
float LargestScale(const Affine& transform);

} // namespace Engine
