// The options that the game and the driver share.

#pragma once

#include "engine/core/geometry.h"
#include "platform/device_options.h"

#include <functional>
#include <optional>
#include <string>

namespace CLI {
class App;
}

namespace Brevanto::Sudoku {

struct LaunchOptions {
    Platform::DeviceOptions Device;
    /// Of the window. None leaves it to the host.
    std::optional<Vec2> Size;
};

/// Throws for a size that no window could have.
Vec2 CheckedWindowSize(int width, int height);

struct Program {
    std::string Name;
    std::string Description;
    /// Adds the options that only this program has. May be empty.
    std::function<void(CLI::App&, LaunchOptions&)> AddOptions;
    std::function<void(const LaunchOptions&)> Run;
};

/// A program's `main`. A bad option, or an exception from `Run`, is one line on standard error and a status above 0.
int RunProgram(const Program& program, int argc, char** argv);

} // namespace Brevanto::Sudoku
