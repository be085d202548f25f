// What Linux tells of the machine.

#pragma once

#include "platform/device_info.h"

namespace Platform {

class DesktopDeviceInfo final : public DeviceInfo {
public:
    Hardware Describe() const override;
    float BatteryLevel() const override;

private:
    std::string MakeDeviceId() const override;
};

} // namespace Platform
