/*
 * Describes the machine from Qt, `sysconf` and the kernel's attribute files. Attribute reads share
 * a helper that turns a failed read into an empty string, so each caller chooses its own fallback.
 */
#include "platform/desktop/desktop_device_info.h"

#include "engine/data/files.h"
#include "engine/data/strings.h"

#include <QSysInfo>
#include <QUuid>
#include <unistd.h>

#include <system_error>

namespace Platform {
namespace {

/// Empty when the kernel does not tell.
std::string ReadAttribute(const std::filesystem::path& path)
{
    try {
        return std::string(Trim(ReadFile(path)));
    } catch (const std::system_error&) {
        return {};
    }
}

} // namespace

Hardware DesktopDeviceInfo::Describe() const
{
    const std::string model = ReadAttribute("/sys/class/dmi/id/product_name");
    // Memory is multiplied before it is shifted: 4,194,304 pages of 4,096 bytes give 16,384
    // megabytes.
    return {
        .Model = model.empty() ? "PC" : model,
        .Name = QSysInfo::machineHostName().toStdString(),
        .OperatingSystem = QSysInfo::prettyProductName().toStdString(),
        .MemoryMegabytes = static_cast<int>(::sysconf(_SC_PHYS_PAGES) * ::sysconf(_SC_PAGESIZE) >> 20),
        .GraphicsName = "Software renderer",
        .GraphicsVendor = "Qt",
    };
}

float DesktopDeviceInfo::BatteryLevel() const
{
    // With an error code, a missing folder yields an empty loop instead of an exception, and the
    // answer is -1.
    std::error_code noSupplies;
    for (const auto& entry : std::filesystem::directory_iterator("/sys/class/power_supply", noSupplies)) {
        // A wireless mouse has a battery too, with the scope "Device".
        if (ReadAttribute(entry.path() / "type") != "Battery" || ReadAttribute(entry.path() / "scope") == "Device")
            continue;
        // The first battery with a readable charge decides: "87" becomes 0.87. One without is
        // passed over.
        if (const auto percent = ParseNumber<float>(ReadAttribute(entry.path() / "capacity")))
            return std::clamp(*percent / 100, 0.0f, 1.0f);
    }
    return -1;
}

std::string DesktopDeviceInfo::MakeDeviceId() const
{
    return QUuid::createUuid().toString(QUuid::Id128).toStdString();
}

} // namespace Platform
