/*
 * Keeps opened bundles in a map by name, and every load goes through LoadBundle, which opens a
 * bundle only if the map lacks it.
 */
#include "foundation/essentials/asset_bundle_manager.h"

#include "engine/data/content.h"
#include "foundation/essentials/platform_utility.h"

#include <fmt/format.h>

namespace Quorrel::Essentials {

REGISTER_COMPONENT(AssetBundleManager);

void AssetBundleManager::Initialize()
{
    SceneSingleton::Initialize();
    Initialized_ = true;
}

void AssetBundleManager::UnloadBundle(const std::string& bundleName)
{
    // An unknown name extracts an empty node, and nothing happens.
    if (auto entry = Bundles_.extract(bundleName))
        entry.mapped().Unload();
}

const Bundle& AssetBundleManager::LoadBundle(const std::string& bundleName)
{
    if (const auto open = Bundles_.find(bundleName); open != Bundles_.end())
        return open->second;

    const std::string path = fmt::format("{}/{}/{}", AssetDirectory, PlatformUtility::GetPlatformName(), bundleName);
    std::optional<Bundle> bundle = Bundle::Open(path);
    if (!bundle) {
        throw std::runtime_error("[AssetBundleManager] Unable to load assetbundle at bundle path " +
                                 ContentPath(path).string());
    }
    // A map does not move its entries when others are added, so this reference holds until the
    // bundle is unloaded.
    return Bundles_.emplace(bundleName, std::move(*bundle)).first->second;
}

Routine AssetBundleManager::LoadBundleAsync(std::string bundleName)
{
    if (!Bundles_.contains(bundleName))
        co_await NextFrame{};
    // LoadBundle looks again, so a bundle opened by another request during the wait is not opened
    // twice.
    LoadBundle(bundleName);
}

} // namespace Quorrel::Essentials
