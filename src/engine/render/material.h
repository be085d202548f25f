// Materials: the finish of a graphic, shared between all that use it.

#pragma once

#include "engine/assets/asset.h"
#include "engine/core/color.h"
#include "engine/core/geometry.h"

#include <map>
#include <optional>
#include <string>

inline namespace Engine {

/// Lengths are in the local units of the graphic that wears it.
struct Material {
    std::string Name;
    /// Named colours. "_Color" and "_Texture_Color" tint the graphic.
    std::map<std::string, Color, std::less<>> Colors;
    /// The tint runs to this at the bottom.
    std::optional<Color> GradientTo;
    float OutlineWidth = 0;
    Color OutlineColor;
    /// There is no shadow while this is clear.
    Color ShadowColor{0, 0, 0, 0};
    Vec2 ShadowOffset;
    /// The width of the soft edge to either side of the shape's own.
    float ShadowBlur = 0;

    void Describe(Fields& fields);
};

} // namespace Engine
