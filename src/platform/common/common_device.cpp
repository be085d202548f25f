#include "platform/common/common_device.h"

#include "engine/core/log.h"

namespace Platform {

CommonDevice::CommonDevice(DeviceOptions options) : Options(std::move(options))
{
    // An earlier run in this process may have left the switch off.
    SetLoggingEnabled(true);
    SetLoggingForced(Options.Verbose);
}

} // namespace Platform
