/*
 * Lists the fields of a material for reading and writing; Name is not among them.
 */
#include "engine/render/material.h"

inline namespace Engine {

void Material::Describe(Fields& fields)
{
    fields("Colors", Colors)("GradientTo", GradientTo);
    fields("OutlineWidth", OutlineWidth)("OutlineColor", OutlineColor);
    fields("ShadowColor", ShadowColor)("ShadowOffset", ShadowOffset)("ShadowBlur", ShadowBlur);
}

} // namespace Engine
