/*
 * Finds an asset's content path by its name in the bundle and passes it on to the shared loaders
 * and cache. A name the bundle lacks gives an empty answer, not an error.
 */
#include "engine/assets/bundle.h"

#include "engine/assets/content_cache.h"

inline namespace Engine {

std::optional<Bundle> Bundle::Open(std::string_view path)
{
    return MarkupExists(path) ? std::optional(*LoadAsset<Bundle>(path)) : std::nullopt;
}

std::vector<std::string> Bundle::AssetNames() const
{
    std::vector<std::string> names;
    for (const auto& [name, path] : Assets_)
        names.push_back(name);
    return names;
}

std::optional<std::string> Bundle::PathOf(std::string_view name) const
{
    const auto found = Assets_.find(name);
    return found == Assets_.end() ? std::nullopt : std::optional(found->second);
}

Template Bundle::LoadTemplate(std::string_view name) const
{
    const std::optional<std::string> path = PathOf(name);
    return path ? Template::Load(*path) : Template();
}

void Bundle::Unload()
{
    // The cache goes by path, so this also drops what was loaded from there without the bundle.
    for (const auto& [name, path] : Assets_)
        ContentCache::Get().Forget(path);
}

} // namespace Engine
