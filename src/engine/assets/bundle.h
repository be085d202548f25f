// A bundle: a named collection of assets, kept as a file that lists them.

#pragma once

#include "engine/assets/asset.h"
#include "engine/assets/template.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

inline namespace Engine {

class Bundle {
public:
    /// `path` is a content file without its ".xml". None when there is no such file.
    static std::optional<Bundle> Open(std::string_view path);

    std::vector<std::string> AssetNames() const;

    /// The content path of the asset with that name; none when the bundle does not hold it.
    std::optional<std::string> PathOf(std::string_view name) const;

    Template LoadTemplate(std::string_view name) const;

    template <typename T>
    Asset<T> Load(std::string_view name) const
    {
        const std::optional<std::string> path = PathOf(name);
        return path ? LoadAsset<T>(*path) : nullptr;
    }

    /// Forgets the assets that were loaded from it, so that they are freed once nobody holds them.
    void Unload();

    void Describe(Fields& fields) { fields("Assets", Assets_); }

private:
    std::map<std::string, std::string, std::less<>> Assets_;
};

} // namespace Engine
