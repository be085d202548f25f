// The order in which things are drawn: by sorting layer, then by order, then as they stand in the tree.

#pragma once

#include "engine/scene/component.h"

#include <compare>
#include <string>
#include <string_view>

inline namespace Engine {

/// Layers are listed back to front in content/sorting_layers.xml; "Default" has the id 0. An unknown name throws.
int SortingLayerId(std::string_view name);
std::string SortingLayerName(int id);

/// Authored as `SortingLayer` (a name) and `SortingOrder`.
struct Sorting {
    int Layer = 0;
    int Order = 0;

    void Describe(Fields& fields);
    auto operator<=>(const Sorting&) const = default;
};

/// Draws its object and everything below it as one item of the world's order.
class SortingGroup final : public Component {
public:
    void Describe(Fields& fields) override { Sorting_.Describe(fields); }

    Sorting GetSorting() const { return Sorting_; }
    void SetSorting(Sorting sorting);
    void SetSortingLayer(std::string_view name) { SetSorting({SortingLayerId(name), Sorting_.Order}); }

private:
    Sorting Sorting_;
};

} // namespace Engine
