#include "play/virtual_desktop.h"

#include "engine/data/files.h"

#include <fmt/format.h>

#include <csignal>

VirtualDesktop::VirtualDesktop(int width, int height)
    : PictureSize_(size_t{4} * width * height),
      Server_({"Xvfb", "-displayfd", "1", "-screen", "0", fmt::format("{}x{}x24", width, height), "-fbdir",
               Folder_.Path, "-nocursor", "-noreset", "-nolisten", "tcp"}),
      Display_(":" + Server_.ReadLine().value())
{
}

// Asked rather than killed, so that it removes its socket.
VirtualDesktop::~VirtualDesktop()
{
    Server_.Signal(SIGTERM);
    Server_.Wait();
}

std::vector<std::string> VirtualDesktop::GameCommand(const std::string& display, const std::filesystem::path& dataHome,
                                                     const std::vector<std::string>& options)
{
    std::vector<std::string> command{"env",
                                     "-u",
                                     "WAYLAND_DISPLAY",
                                     "QT_QPA_PLATFORM=xcb",
                                     "DISPLAY=" + display,
                                     "ALSOFT_DRIVERS=null",
                                     "DBUS_SESSION_BUS_ADDRESS=disabled:",
                                     "XDG_DATA_HOME=" + dataHome.string(),
                                     ProgramPath("ploventa")};
    command.insert(command.end(), options.begin(), options.end());
    return command;
}

void VirtualDesktop::Click(Vec2 point) const
{
    // Without `--delay` it sleeps after the click.
    ChildProcess mouse({"env", "DISPLAY=" + Display_, "xdotool", "mousemove", std::to_string(std::lround(point.x)),
                        std::to_string(std::lround(point.y)), "click", "--delay", "0", "1"});
    if (mouse.Wait() != 0)
        throw std::runtime_error("xdotool could not click");
}

std::string VirtualDesktop::Picture() const
{
    const std::string file = ReadFile(Folder_.Path / "Xvfb_screen0");
    return file.substr(file.size() - PictureSize_);
}
