// Opens the shipped bundles by name, keeps them for the run, and loads assets out of them.

#pragma once

#include "engine/assets/bundle.h"
#include "foundation/essentials/scene_singleton.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Quorrel::Essentials {

/// Every load throws for a bundle that cannot be opened. `T` is `Template` or the type of an asset.
class AssetBundleManager final : public SceneSingleton<AssetBundleManager> {
public:
    static constexpr std::string_view AssetDirectory = "AssetBundles";

    template <typename T>
    using Loaded = std::conditional_t<std::same_as<T, Template>, Template, Asset<T>>;

    bool Initialized() const { return Initialized_; }

    /// None when the bundle holds no such asset.
    template <typename T>
    Loaded<T> LoadAsset(const std::string& bundleName, std::string_view assetName)
    {
        if constexpr (std::same_as<T, Template>)
            return LoadBundle(bundleName).LoadTemplate(assetName);
        else
            return LoadBundle(bundleName).Load<T>(assetName);
    }

    template <typename T>
    std::vector<Loaded<T>> LoadAllAssets(const std::string& bundleName)
    {
        std::vector<Loaded<T>> assets;
        for (const std::string& name : LoadBundle(bundleName).AssetNames())
            assets.push_back(LoadAsset<T>(bundleName, name));
        return assets;
    }

    /// A bundle that is not open yet is opened in the next frame.
    template <typename T>
    Routine LoadAssetAsync(std::string bundleName, std::string assetName, std::function<void(Loaded<T>)> onLoaded)
    {
        co_await LoadBundleAsync(bundleName);
        onLoaded(LoadAsset<T>(bundleName, assetName));
    }

    void UnloadBundle(const std::string& bundleName);

protected:
    void Initialize() override;

private:
    const Bundle& LoadBundle(const std::string& bundleName);
    Routine LoadBundleAsync(std::string bundleName);

    bool Initialized_ = false;
    std::map<std::string, Bundle> Bundles_;
};

} // namespace Quorrel::Essentials
