/*
 * Keeps the colour, material and sorting that graphics share, and passes each change through
 * SetAndRedraw.
 */
#include "engine/render/graphic.h"

#include "engine/render/redraw.h"

inline namespace Engine {

void Graphic::Describe(Fields& fields)
{
    fields("Color", Color_)("Material", Material_);
    Sorting_.Describe(fields);
}

void Graphic::SetColor(Color color)
{
    SetAndRedraw(*this, Color_, color);
}

void Graphic::SetMaterial(Asset<Material> material)
{
    SetAndRedraw(*this, Material_, std::move(material));
}

std::optional<Color> Graphic::MaterialColor(std::string_view name) const
{
    if (!Material_)
        return std::nullopt;
    const auto found = Material_->Colors.find(name);
    return found == Material_->Colors.end() ? std::nullopt : std::optional(found->second);
}

void Graphic::SetMaterialColor(std::string_view name, Color color)
{
    // A missing colour equals no value, so setting one goes on even if it is the default colour.
    if (MaterialColor(name) == color)
        return;
    // The material may be shared with other graphics, so it is copied, not edited. Without one,
    // the copy starts from a default material.
    auto copy = std::make_shared<Material>(Material_ ? *Material_ : Material{});
    copy->Colors.insert_or_assign(std::string(name), color);
    SetMaterial(std::move(copy));
}

void Graphic::SetSorting(Sorting sorting)
{
    SetAndRedraw(*this, Sorting_, sorting);
}

} // namespace Engine
