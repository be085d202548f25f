// The kinds of device that content can be made for, and the folder of each one's bundles.

#pragma once

#include <string_view>

namespace Quorrel::Essentials {

enum class PlatformKind { Android, iOS, MacOS, Windows, WebGL, Other };

/// The game is a phone app wherever it runs.
inline constexpr PlatformKind RunningPlatform = PlatformKind::Android;

namespace PlatformUtility {

/// Empty for a platform that has no bundles.
constexpr std::string_view GetPlatformForAssetBundles(PlatformKind platform)
{
    switch (platform) {
    case PlatformKind::Android: return "Android";
    case PlatformKind::iOS: return "iOS";
    case PlatformKind::MacOS: return "OSX";
    case PlatformKind::Windows: return "Windows";
    case PlatformKind::WebGL: return "WebGL";
    case PlatformKind::Other: break;
    }
    return {};
}

constexpr std::string_view GetPlatformName()
{
    return GetPlatformForAssetBundles(RunningPlatform);
}

} // namespace PlatformUtility

} // namespace Quorrel::Essentials
