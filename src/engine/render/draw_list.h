// The picture as a flat list of plain values: what a painter needs, and what two frames are compared by.

#pragma once

#include "engine/render/drawing_order.h"
#include "engine/render/figure.h"

#include <vector>

inline namespace Engine {

struct DrawItem {
    /// Tells one graphic's item from another's between frames. Never followed.
    const void* Source = nullptr;
    Figure Look;
    /// From the figure's space to screen pixels.
    Affine ToScreen;
    float Opacity = 1;
    ScreenClip Clip;
    /// The whole pixels that it may touch, inside the clip.
    Rect Bounds;

    /// Whether it hides all that lies behind it in this area.
    bool Covers(const Rect& area) const;
    bool operator==(const DrawItem&) const = default;
};

struct DrawList {
    Rect Screen;
    Color Background;
    /// Back to front.
    std::vector<DrawItem> Items;
};

/// The stage as it stands, without what is off the screen, clipped away or behind something that fills the screen.
DrawList BuildDrawList();

/// A few rectangles of whole pixels, outside which the two lists paint the same picture.
std::vector<Rect> ChangedAreas(const DrawList& before, const DrawList& after);

} // namespace Engine
