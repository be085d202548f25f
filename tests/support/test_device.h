// A scripted device for one test.

#pragma once

#include "platform/scripted/scripted_device.h"
#include "support/log_capture.h"
#include "support/temp_folder.h"

/// A base, so that it is made before the device and destroyed after it.
struct TestSurroundings {
    TempFolder Temp;
    LogCapture Log;
};

/// Its storage is a new folder inside `Temp`. To restart the app, give two devices in turn the same `DataFolder`.
struct TestDevice : TestSurroundings, Platform::ScriptedDevice {
    explicit TestDevice(Platform::DeviceOptions options = {}) : ScriptedDevice(StoredIn(Temp, std::move(options))) {}

private:
    static Platform::DeviceOptions StoredIn(const TempFolder& temp, Platform::DeviceOptions options)
    {
        if (options.DataFolder.empty())
            options.DataFolder = temp.Path / "data";
        return options;
    }
};
