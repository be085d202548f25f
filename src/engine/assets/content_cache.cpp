/*
 * Holds the store of read content that the loaders share for the run, and turns content paths into
 * file names on the way to the disk.
 */
#include "engine/assets/content_cache.h"

#include "engine/core/statics.h"
#include "engine/data/content.h"

inline namespace Engine {
namespace {

std::string FileOf(std::string_view path)
{
    return std::string(path) + ".xml";
}

} // namespace

ContentCache& ContentCache::Get()
{
    return Static<ContentCache>();
}

std::string_view ContentCache::KeepName(std::string_view name)
{
    // Elements of a std::set stay in place, so the view stays good while more names are added.
    return *Names_.emplace(name).first;
}

void ContentCache::Forget(std::string_view path)
{
    const std::string key(path);
    Templates.erase(key);
    Assets.erase(key);
}

bool MarkupExists(std::string_view path)
{
    return ContentExists(FileOf(path));
}

Markup ReadMarkup(std::string_view path)
{
    const std::string file = FileOf(path);
    return ParseMarkup(ReadContent(file), file);
}

} // namespace Engine
