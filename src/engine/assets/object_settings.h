// What the attributes of an <object> come to.

#pragma once

#include "engine/assets/markup.h"
#include "engine/core/geometry.h"

#include <string>
#include <string_view>

inline namespace Engine {

class Placement;

struct ObjectSettings {
    std::string Name;
    std::string Layer;
    bool Active = true;
    Vec2 AnchorMin;
    Vec2 AnchorMax;
    Vec2 Pivot;
    Vec2 Position;
    Vec2 SizeOffset;
    Vec2 Scale{1, 1};
    float Rotation = 0;

    void ApplyTo(Placement& placement) const;
};

bool IsObjectAttribute(std::string_view name);

/// Takes the attributes out of `object`. Those that are short for a `LayoutItem` become its fields.
ObjectSettings TakeObjectSettings(Markup& object);

} // namespace Engine
