/*
 * Supplies the compiled-in version and a device identifier held in the preferences.
 */
#include "platform/device_info.h"

#include "platform/preferences.h"

namespace Platform {

std::string DeviceInfo::AppVersion() const
{
    return PLOVENTA_VERSION;
}

std::string DeviceInfo::DeviceId() const
{
    constexpr std::string_view Key = "device_id";
    Preferences& preferences = Preferences::Current();
    // Empty counts as unset, so a cleared preference brings a new identifier.
    if (preferences.GetText(Key).empty())
        preferences.SetText(Key, MakeDeviceId());
    return preferences.GetText(Key);
}

} // namespace Platform
