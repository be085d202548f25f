/*
 * Fills in the options left open before the base device is built from them.
 */
#include "platform/desktop/desktop_device.h"

#include "platform/desktop/user_data_folder.h"

#include <QRandomGenerator>

namespace Platform {
namespace {

DeviceOptions WithDefaults(DeviceOptions options)
{
    if (options.DataFolder.empty())
        options.DataFolder = UserDataFolder();
    // A given seed is kept, even 0, though a random one is drawn regardless.
    options.Seed = options.Seed.value_or(QRandomGenerator::system()->generate64());
    return options;
}

} // namespace

DesktopDevice::DesktopDevice(DeviceOptions options) : CommonDevice(WithDefaults(std::move(options))) {}

} // namespace Platform
