// The kinds of device that content can be made for, and the folder of each one's bundles.

#pragma once

#include <string_view>

namespace Quorrel::Essentials {

enum class RuntimePlatform { Android, iOS, MacOS, Windows, WebGL, Other };

/// The game is a phone app wherever it runs.
inline constexpr RuntimePlatform RunningPlatform = RuntimePlatform::Android;

namespace PlatformUtility {

/// Empty for a platform that has no bundles.
constexpr std::string_view GetPlatformForAssetBundles(RuntimePlatform platform)
{
    switch (platform) {
    case RuntimePlatform::Android: return "Android";
    case RuntimePlatform::iOS: return "iOS";
    case RuntimePlatform::MacOS: return "OSX";
    case RuntimePlatform::Windows: return "Windows";
    case RuntimePlatform::WebGL: return "WebGL";
    case RuntimePlatform::Other: break;
    }
    return {};
}

constexpr std::string_view GetPlatformName()
{
    return GetPlatformForAssetBundles(RunningPlatform);
}

} // namespace PlatformUtility

} // namespace Quorrel::Essentials
