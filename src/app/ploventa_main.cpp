// ploventa: the game in a window.

#include "app/app.h"
#include "app/command_line.h"
#include "engine/runtime.h"
#include "platform/desktop/desktop_application.h"
#include "platform/desktop/desktop_device.h"
#include "platform/desktop/window_host.h"

namespace {

using namespace Brevanto::Sudoku;

// Locals are destroyed in reverse order, so the runtime goes first, while the device and the
// application still exist.
void Play(const LaunchOptions& options)
{
    Platform::DesktopApplication application(options.Device.Verbose);
    Platform::DesktopDevice device(options.Device);
    Runtime runtime;
    Platform::RunInWindow(options.Size, [] { StartApp(); });
}

} // namespace

// Play is handed over as a callback, and the result of RunProgram becomes the exit code.
int main(int argc, char** argv)
{
    return RunProgram({"ploventa", "Ploventa, a Sudoku game.", {}, Play}, argc, argv);
}
