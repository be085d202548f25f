// How a run of the app is set up: the command line, as a value.

#pragma once

#include "engine/data/ticks.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace Platform {

struct DeviceOptions {
    /// Private storage. Empty on the desktop means the user's data folder.
    std::filesystem::path DataFolder;
    /// Laid over the shipped settings; empty for none.
    std::filesystem::path SettingsFile;
    /// None is a new seed for each run on the desktop, and a fixed one on the scripted device.
    std::optional<uint64_t> Seed;
    /// Where the scripted clock starts.
    std::optional<Ticks> Now;
    /// Such as "pt-BR". Empty is the system's on the desktop, and "en-US" on the scripted device.
    std::string Locale;
    /// The JSON data of the push message that launched the app; empty for none.
    std::string Push;
    /// The identifier of the local notification that launched the app; empty for none.
    std::string Notification;
    /// Keeps logging on after the app has switched it off.
    bool Verbose = false;
};

} // namespace Platform
