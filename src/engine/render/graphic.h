// The base of every component that draws. A graphic fills its object's rectangle.

#pragma once

#include "engine/core/color.h"
#include "engine/render/material.h"
#include "engine/render/sorting.h"
#include "engine/scene/component.h"

#include <optional>
#include <string_view>

inline namespace Engine {

/// An object shows one graphic: the first that is enabled. Authored: `Color`, `Material`, and for the world
/// `SortingLayer`, `SortingOrder`.
class Graphic : public Component {
public:
    void Describe(Fields& fields) override;

    Color GetColor() const { return Color_; }
    void SetColor(Color color);

    const Asset<Material>& GetMaterial() const { return Material_; }
    void SetMaterial(Asset<Material> material);

    /// None when there is no material or it has no such colour.
    std::optional<Color> MaterialColor(std::string_view name) const;
    /// Changes this graphic alone: it gets a copy of the material.
    void SetMaterialColor(std::string_view name, Color color);

    /// Under a canvas it has no effect: there the tree gives the order.
    Sorting GetSorting() const { return Sorting_; }
    void SetSorting(Sorting sorting);

private:
    Color Color_;
    Asset<Material> Material_;
    Sorting Sorting_;
};

} // namespace Engine
