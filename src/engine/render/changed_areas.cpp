// Compares two draw lists to find what must be painted again.

#include "engine/render/draw_list.h"

#include <span>
#include <unordered_map>

inline namespace Engine {
namespace {

/// Each area costs a pass over the list, so beyond this many it is cheaper to paint a little too much.
constexpr size_t MostAreas = 12;
/// Pixels that are worth painting needlessly to save an area.
constexpr float CheapWaste = 64 * 64;

float Pixels(const Rect& rect)
{
    return rect.width * rect.height;
}

/// Adds the area, or merges it with the one beside which it wastes least.
void Include(std::vector<Rect>& areas, Rect area)
{
    const auto waste = [&](const Rect& other) { return Pixels(other.Union(area)) - Pixels(other) - Pixels(area); };
    while (!areas.empty()) {
        const auto nearest = std::ranges::min_element(areas, {}, waste);
        if (waste(*nearest) > CheapWaste && areas.size() < MostAreas)
            break;
        area = area.Union(*nearest);
        areas.erase(nearest);
    }
    areas.push_back(area);
}

} // namespace

std::vector<Rect> ChangedAreas(const DrawList& before, const DrawList& after)
{
    if (before.Screen != after.Screen || before.Background != after.Background)
        return {after.Screen};

    std::span<const DrawItem> old = before.Items;
    std::span<const DrawItem> now = after.Items;
    while (!old.empty() && !now.empty() && old.front() == now.front()) {
        old = old.subspan(1);
        now = now.subspan(1);
    }

    std::unordered_map<const void*, size_t> oldIndices(old.size());
    for (size_t index = 0; index < old.size(); ++index)
        oldIndices.emplace(old[index].Source, index);

    // An item is unchanged when it is equal and still behind the unchanged ones that it was behind.
    std::vector<Rect> areas;
    size_t next = 0;
    const auto dropUpTo = [&](size_t end) {
        for (; next < end; ++next)
            Include(areas, old[next].Bounds);
    };
    for (const DrawItem& item : now) {
        const auto found = oldIndices.find(item.Source);
        if (found != oldIndices.end() && found->second >= next && old[found->second] == item) {
            dropUpTo(found->second);
            ++next;
        } else {
            Include(areas, item.Bounds);
        }
    }
    dropUpTo(old.size());
    return areas;
}

} // namespace Engine
