// Who the app is, and where it runs.

#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Brevanto::AppInfo {

inline constexpr char BuildNumber[] = "-";
inline constexpr char CurrentVersion[] = "1.0";
inline constexpr char AppPlatform[] = "ANDROID";
inline constexpr int AppPlatformID = 0;
inline constexpr int ServerPlatform = 0;
inline constexpr char ShareLink[] = "";
inline constexpr char InviteLink[] = "";

// The app knows nothing about its player.
inline constexpr std::optional<std::string_view> UserCountry;
inline constexpr std::optional<std::string_view> UserCity;
inline constexpr int UserAgeRange = 0;

/// "2.3" for version 2.3.17.
std::string AppVersionMajorMinor();

/// The link to the app's store page: the setting "store_url".
std::string AppID();

/// Such as "en-IN", as it was when first asked for.
const std::string& Locale();

/// A report on the device, to put at the end of a mail.
std::string SystemInfo();

} // namespace Brevanto::AppInfo
