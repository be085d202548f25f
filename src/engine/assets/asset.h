// Authored records that many objects share: clips, materials, themes, font sets. The format is in docs/content.md.

#pragma once

#include "engine/data/fields.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>

inline namespace Engine {

/// How to make and fill an asset of one type.
struct AssetKind {
    const std::type_info& Type;
    std::shared_ptr<void> (*Make)(std::string_view name);
    void (*Fill)(Fields& fields, void* asset);
};

/// An asset with a `Name` member gets the last part of its path there, before its fields are read.
template <typename T>
const AssetKind& AssetKindOf()
{
    static const AssetKind kind{typeid(T),
                                []([[maybe_unused]] std::string_view name) -> std::shared_ptr<void> {
                                    auto asset = std::make_shared<T>();
                                    if constexpr (requires { asset->Name = std::string(); })
                                        asset->Name = name;
                                    return asset;
                                },
                                [](Fields& fields, void* asset) { Visit(fields, *static_cast<T*>(asset)); }};
    return kind;
}

std::shared_ptr<void> LoadAsset(std::string_view path, const AssetKind& kind);
void VisitAsset(Fields& fields, std::shared_ptr<void>& asset, const AssetKind& kind);

/// A shared asset, or none. Two are equal when they are the same asset.
template <typename T>
class Asset : public std::shared_ptr<T> {
public:
    Asset() = default;
    Asset(std::nullptr_t) {}
    Asset(std::shared_ptr<T> asset) : std::shared_ptr<T>(std::move(asset)) {}
};

/// `path` is a content file without its ".xml" ("themes/database"), or one entry of a file that lists several
/// ("clips/screens#SlideIn"). Each is read once in a run. Throws `ContentError`.
template <typename T>
Asset<T> LoadAsset(std::string_view path)
{
    return std::static_pointer_cast<T>(LoadAsset(path, AssetKindOf<T>()));
}

/// Authored as a path, as "" for none, or in place.
template <typename T>
void Visit(Fields& fields, Asset<T>& asset)
{
    std::shared_ptr<void> untyped = asset;
    VisitAsset(fields, untyped, AssetKindOf<T>());
    asset = std::static_pointer_cast<T>(std::move(untyped));
}

/// Frees the assets that nobody holds. They are read again when they are next asked for.
void UnloadUnusedAssets();

/// The name of the element that is being read, for a list whose items are of several kinds.
std::string AuthoredElementName(const Fields& fields);

} // namespace Engine
