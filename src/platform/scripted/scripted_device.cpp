/*
 * Settles what the caller left open before the base class gets the options, since the `Clock` and
 * `DeviceInfo` members call `value()` on the time and the seed.
 */
#include "platform/scripted/scripted_device.h"

#include "platform/common/offscreen_application.h"

namespace Platform {
namespace {

DeviceOptions Prepare(DeviceOptions options)
{
    EnsureOffscreenApplication();
    options.Seed = options.Seed.value_or(1);
    options.Now = options.Now.value_or(Ticks::FromDate(2025, 3, 7, 10, 15, 30));
    if (options.Locale.empty())
        options.Locale = "en-US";
    return options;
}

} // namespace

ScriptedDevice::ScriptedDevice(DeviceOptions options) : CommonDevice(Prepare(std::move(options))) {}

} // namespace Platform
