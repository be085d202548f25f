// A made-up machine, the same wherever a test runs.

#pragma once

#include "engine/data/encoding.h"
#include "platform/device_info.h"
#include "platform/hashes.h"

#include <cstdint>

namespace Platform {

class ScriptedDeviceInfo final : public DeviceInfo {
public:
    explicit ScriptedDeviceInfo(uint64_t seed) : Seed_(seed) {}

    std::string AppVersion() const override { return Version; }
    Hardware Describe() const override { return Machine; }
    float BatteryLevel() const override { return Battery; }
    Gravity ReadGravity() const override { return Tilt; }
    Orientation DeviceOrientation() const override { return Held; }

    std::string Version = DeviceInfo::AppVersion();
    Hardware Machine{"Scripted Phone", "scripted", "Scripted OS 1", 4096, "Software renderer", "Ploventa"};
    float Battery = -1;
    Gravity Tilt;
    Orientation Held = Orientation::Portrait;

private:
    /// Not drawn from the run's chance, which would make a first run play differently from a second.
    std::string MakeDeviceId() const override { return ToHex(Hashes::Current().Md5(std::to_string(Seed_))); }

    const uint64_t Seed_;
};

} // namespace Platform
