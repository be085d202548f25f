#include "platform/desktop/desktop_device.h"

#include <QRandomGenerator>
#include <QStandardPaths>

namespace Platform {
namespace {

DeviceOptions WithDefaults(DeviceOptions options)
{
    if (options.DataFolder.empty()) {
        const QString userData = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
        options.DataFolder = std::filesystem::path(userData.toStdString()) / "ploventa";
    }
    options.Seed = options.Seed.value_or(QRandomGenerator::system()->generate64());
    return options;
}

} // namespace

DesktopDevice::DesktopDevice(DeviceOptions options) : CommonDevice(WithDefaults(std::move(options))) {}

} // namespace Platform
