/*
 * Turns the names of sorting layers into ids and back, by their place in a list loaded as an
 * asset. Ids count from the default layer, so layers listed before it are negative. Sorting is
 * described by name and holds the id.
 */
#include "engine/render/sorting.h"

#include "engine/assets/asset.h"
#include "engine/data/content.h"
#include "engine/render/redraw.h"

#include <fmt/format.h>

#include <algorithm>

inline namespace Engine {
namespace {

constexpr std::string_view LayersFile = "sorting_layers";
constexpr std::string_view DefaultLayer = "Default";
/// Ids rise with the layers' order. The gaps keep -1 free to mean "no layer".
constexpr int IdStep = 10;

struct SortingLayers {
    std::vector<std::string> Names;

    void Describe(Fields& fields) { fields("Names", Names); }

    // With Back, Default and Front listed, the ids are -10, 0 and 10. A list without the default
    // layer throws here for any name.
    int IdOf(std::string_view name) const { return (IndexOf(name) - IndexOf(DefaultLayer)) * IdStep; }

    int IndexOf(std::string_view name) const
    {
        const auto found = std::find(Names.begin(), Names.end(), name);
        if (found == Names.end())
            throw ContentError(LayersFile, 0, fmt::format("there is no sorting layer \"{}\"", name));
        return static_cast<int>(found - Names.begin());
    }
};

} // namespace

int SortingLayerId(std::string_view name)
{
    // The default layer is answered without loading the list.
    return name == DefaultLayer ? 0 : LoadAsset<SortingLayers>(LayersFile)->IdOf(name);
}

std::string SortingLayerName(int id)
{
    if (id == 0)
        return std::string(DefaultLayer);
    const Asset<SortingLayers> layers = LoadAsset<SortingLayers>(LayersFile);
    for (const std::string& name : layers->Names) {
        if (layers->IdOf(name) == id)
            return name;
    }
    // An id that no layer has reads as the default layer.
    return std::string(DefaultLayer);
}

void Sorting::Describe(Fields& fields)
{
    std::string name = SortingLayerName(Layer);
    fields("SortingLayer", name)("SortingOrder", Order);
    if (!fields.IsReading())
        return;
    try {
        // An unknown name throws before the assignment, so Layer keeps its old value.
        Layer = SortingLayerId(name);
    } catch (const ContentError& error) {
        fields.Fail(error.what());
    }
}

REGISTER_COMPONENT(SortingGroup);

void SortingGroup::SetSorting(Sorting sorting)
{
    SetAndRedraw(*this, Sorting_, sorting);
}

} // namespace Engine
