/*
 * Runs an Xvfb server that keeps its screen in a file inside a temporary folder. Clicks go through
 * xdotool as a child process, while pictures are read straight from that file, with no X client
 * involved.
 */
#include "play/virtual_desktop.h"

#include "engine/data/files.h"

#include <fmt/format.h>

#include <csignal>
#include <fstream>

// The members depend on their order: the folder must exist before the server starts, and the
// display's name comes from the server. With "-displayfd 1" Xvfb picks a free number and prints it
// once it is ready, so a line "7" gives ":7".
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
    // The folder is removed after this body, so the server must have ended by then.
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
    if (ChildProcess(ClickCommand(point, 1)).Wait() != 0)
        throw std::runtime_error("xdotool could not click");
}

std::vector<std::string> VirtualDesktop::ClickCommand(Vec2 point, int count) const
{
    const auto word = [](float number) { return std::to_string(std::lround(number)); };
    // It sleeps for `--delay` after every click, the last included.
    const char* delay = count > 1 ? "10" : "0";
    return {"env",
            "DISPLAY=" + Display_,
            "xdotool",
            "mousemove",
            word(point.x),
            word(point.y),
            "click",
            "--delay",
            delay,
            "--repeat",
            std::to_string(count),
            "1"};
}

std::string VirtualDesktop::Picture() const
{
    const std::string file = ReadFile(ScreenFile());
    // The file begins with a header, so the pixels are taken from its end: for 540 by 960, the
    // last 2073600 bytes.
    return file.substr(file.size() - PictureSize_);
}

bool VirtualDesktop::ShowsAnything() const
{
    std::ifstream file(ScreenFile(), std::ios::binary);
    // Half a picture from the end is the first pixel of the middle row when the height is even. If
    // the file cannot be read yet, the colour stays zero and the answer is no.
    file.seekg(-static_cast<std::streamoff>(PictureSize_ / 2), std::ios::end);
    std::array<char, 3> color{};
    file.read(color.data(), color.size());
    return color != std::array<char, 3>{};
}
