/*
 * Gathers facts about the app and its device from the platform layer and turns them into text.
 * Version, store link and system report are read again at each call, while the locale is built
 * once and then handed out by reference.
 */
#include "foundation/essentials/app_info.h"

#include "engine/core/statics.h"
#include "engine/data/strings.h"
#include "foundation/essentials/native_tools.h"
#include "platform/device_info.h"
#include "platform/settings.h"

#include <fmt/format.h>

namespace Brevanto::AppInfo {
namespace {

// Language and country are joined when Locale first runs, so a later change of device language
// does not show.
struct CachedLocale {
    /// Cased as a code, not as a word: a Turkish device would otherwise put India at "İN".
    const std::string Text = NativeTools::GetLanguageCode() + "-" + AsciiUpper(NativeTools::GetCountryCode());
};

} // namespace

std::string AppVersionMajorMinor()
{
    const std::vector<std::string> parts = Split(Platform::DeviceInfo::Current().AppVersion(), '.');
    // A version without a dot, such as "7", is returned whole.
    return parts.size() < 2 ? parts[0] : parts[0] + "." + parts[1];
}

std::string AppID()
{
    return Platform::Settings::Current().Text("store_url");
}

const std::string& Locale()
{
    return Static<CachedLocale>().Text;
}

std::string SystemInfo()
{
    const Platform::Hardware device = Platform::DeviceInfo::Current().Describe();
    return fmt::format(
        "\n\n\nSystem Info:\r\n\nDevice Model: {}\nDevice Name: {}\nOS: {}\nMemory Size: {}\nGraphics: {}",
        device.Model, device.Name, device.OperatingSystem, device.MemoryMegabytes, device.GraphicsName);
}

} // namespace Brevanto::AppInfo
