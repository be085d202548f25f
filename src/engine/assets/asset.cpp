/*
 * Loads shared assets and keeps them in the content cache, by path and then by type. A request
 * that misses reads the markup, lists a new asset and fills it through an AuthoredReader. Filling
 * can come back through VisitAsset to load further assets, so loading is recursive. Assets
 * authored in place are kept on their markup node instead.
 */
#include "engine/assets/asset.h"

#include "engine/assets/authored_reader.h"
#include "engine/assets/content_cache.h"
#include "engine/assets/snapshot.h"
#include "engine/assets/substitution.h"

#include <fmt/format.h>

inline namespace Engine {
namespace {

void Fill(void* asset, const Markup& fields, const AssetKind& kind)
{
    AuthoredReader reader(fields);
    ReadPlaced(reader, [&] { kind.Fill(reader, asset); });
}

Markup ReadEntry(std::string_view file, std::string_view name)
{
    auto& lists = ContentCache::Get().AssetLists;
    auto list = lists.find(file);
    if (list == lists.end())
        list = lists.emplace(file, SubstituteAsset(ReadMarkup(file))).first;
    for (const Markup& entry : list->second.Parts) {
        if (const Markup* entryName = entry.Attribute("name"); entryName && entryName->Text == name) {
            Markup fields = entry;
            // Removed from the copy because the reader would reject it as an unknown field if the
            // asset does not describe it.
            fields.Take("name");
            return fields;
        }
    }
    throw ContentError(list->second.File, 0, fmt::format("there is no entry \"{}\"", name));
}

// "clips/screens#SlideIn" splits into the file "clips/screens" and the entry "SlideIn".
Markup ReadFields(std::string_view path)
{
    const size_t hash = path.find('#');
    return hash == std::string_view::npos ? SubstituteAsset(ReadMarkup(path))
                                          : ReadEntry(path.substr(0, hash), path.substr(hash + 1));
}

std::shared_ptr<void> ReadInPlace(const Markup& place, const AssetKind& kind)
{
    if (!place.InPlaceAsset) {
        Markup fields = place;
        std::shared_ptr<void> asset = kind.Make(fields.Take("name"));
        Fill(asset.get(), fields, kind);
        // Stored only once it is filled, so a failure leaves the node empty. Later visits to the
        // same node share this asset.
        place.InPlaceAsset = std::move(asset);
    }
    return place.InPlaceAsset;
}

} // namespace

std::shared_ptr<void> LoadAsset(std::string_view path, const AssetKind& kind)
{
    auto& assets = ContentCache::Get().Assets;
    if (const auto kinds = assets.find(path); kinds != assets.end()) {
        if (const auto found = kinds->second.find(kind.Type); found != kinds->second.end())
            return found->second;
    }
    // A missing file or entry throws here, before anything is listed.
    const Markup fields = ReadFields(path);
    // It is listed before it is filled, so that assets which name each other are read once.
    std::shared_ptr<void> asset = kind.Make(path.substr(path.find_last_of("/#") + 1));
    assets[std::string(path)][kind.Type] = asset;
    try {
        Fill(asset.get(), fields, kind);
    } catch (...) {
        // Withdraws the half-filled asset, so that a later request reads it afresh instead of
        // finding it.
        assets[std::string(path)].erase(kind.Type);
        throw;
    }
    return asset;
}

void VisitAsset(Fields& fields, std::shared_ptr<void>& asset, const AssetKind& kind)
{
    if (ShareWithCopy(fields, asset))
        return;
    const auto* reader = dynamic_cast<const AuthoredReader*>(&fields);
    if (!reader)
        fields.Fail("only content can name an asset");
    if (!reader->IsAtText())
        asset = ReadInPlace(reader->Place(), kind);
    else
        asset = reader->Text().empty() ? nullptr : LoadAsset(reader->Text(), kind);
}

void UnloadUnusedAssets()
{
    ContentCache& cache = ContentCache::Get();
    cache.AssetLists.clear();
    // A count of 1 is the cache's own hold. An asset held by another cached one goes only if its
    // holder was dropped earlier in this pass.
    for (auto& [path, kinds] : cache.Assets)
        std::erase_if(kinds, [](const auto& entry) { return entry.second.use_count() == 1; });
}

std::string AuthoredElementName(const Fields& fields)
{
    const auto* reader = dynamic_cast<const AuthoredReader*>(&fields);
    return reader ? reader->Place().Name : std::string();
}

} // namespace Engine
