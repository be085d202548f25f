// Facts about the app and the machine that it runs on.

#pragma once

#include "engine/core/service.h"
#include "engine/data/enum_names.h"

#include <string>

namespace Platform {

enum class Orientation { Unknown, Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, FaceUp, FaceDown };
NAME_ENUM(Orientation, Unknown, Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, FaceUp, FaceDown)

/// In units of g along the screen's axes; zero with no sensor.
struct Gravity {
    float X = 0;
    float Y = 0;
    float Z = 0;
};

struct Hardware {
    std::string Model;
    std::string Name;
    std::string OperatingSystem;
    int MemoryMegabytes = 0;
    std::string GraphicsName;
    std::string GraphicsVendor;
};

class DeviceInfo : public Service<DeviceInfo> {
public:
    static constexpr const char* ProductName = "Ploventa";

    /// The game is a phone app wherever it runs.
    static constexpr const char* PlatformName = "Android";

    virtual std::string AppVersion() const;
    virtual Hardware Describe() const = 0;

    /// From 0 to 1; negative with no battery.
    virtual float BatteryLevel() const = 0;

    virtual Gravity ReadGravity() const { return {}; }
    virtual Orientation DeviceOrientation() const { return Orientation::Unknown; }
    virtual Orientation ScreenOrientation() const { return Orientation::Portrait; }

    /// Made on first use and then kept. It is random, so it says nothing about the machine.
    std::string DeviceId() const;

protected:
    virtual std::string MakeDeviceId() const = 0;
};

} // namespace Platform
