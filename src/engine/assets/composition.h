// The second pass over a template or a scene: <use>, <in> and <slot>.

#pragma once

#include "engine/assets/markup.h"

inline namespace Engine {

/// The root of a template file as an <object>, or of a scene file as a <scene>, that holds nothing but attributes,
/// components and further objects. Throws `ContentError`.
Markup Compose(const Markup& file);

inline bool IsComponent(const Markup& part)
{
    return !part.IsAttribute && part.Name.front() >= 'A' && part.Name.front() <= 'Z';
}

} // namespace Engine
