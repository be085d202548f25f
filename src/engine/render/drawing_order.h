// The active objects as they appear on the screen, back to front. Drawing and hit tests both start from this.

#pragma once

#include "engine/core/geometry.h"

#include <vector>

inline namespace Engine {

class Graphic;
class SceneObject;

/// What the display and the clip rectangles above an object leave of the screen, in pixels from the bottom left.
struct ScreenClip {
    Rect Bounds;
    /// The innermost clip rectangle with round corners; there is none while the radius is 0.
    Rect Rounded;
    float Radius = 0;

    bool Contains(Vec2 point) const;
    bool operator==(const ScreenClip&) const = default;
};

/// Holds until the tree next changes.
struct PlacedObject {
    SceneObject* Object = nullptr;
    /// Its enabled graphic, or null. An object shows one graphic at most.
    const Graphic* Drawn = nullptr;
    Affine ToScreen;
    ScreenClip Clip;
    /// The product of its own canvas group and those above it; likewise the two switches.
    float Alpha = 1;
    bool Interactable = true;
    bool BlocksTaps = true;
    bool OnCanvas = false;
    /// Neither it nor anything above it is scaled or turned, so it can keep to whole pixels without shimmering.
    bool AtRest = true;

    /// Whether a point of the screen lies in its rectangle and is not clipped away.
    bool Contains(Vec2 point) const;
    /// The box around what the clip leaves of its rectangle; empty when that is nothing.
    Rect VisibleRect() const;
};

/// What to do about objects whose canvas groups have faded them out entirely: they still take taps.
enum class Faded { Include, Skip };

/// Every active object, with or without a graphic, except those under a disabled canvas. In the world, an object with
/// no graphic is sorted as its parent is.
std::vector<PlacedObject> ObjectsInDrawingOrder(Faded faded = Faded::Include);

} // namespace Engine
