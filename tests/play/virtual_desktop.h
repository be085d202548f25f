// An X server with no screen, on which a test runs the real program, clicks and looks.

#pragma once

#include "engine/core/geometry.h"
#include "support/child_process.h"
#include "support/temp_folder.h"

class VirtualDesktop {
public:
    VirtualDesktop(int width, int height);
    ~VirtualDesktop();

    /// The program's command line, out of reach of the user's desktop. Its saves go to "ploventa" in `dataHome`.
    /// With an empty `display` it has none.
    static std::vector<std::string> GameCommand(const std::string& display, const std::filesystem::path& dataHome,
                                                const std::vector<std::string>& options = {});

    const std::string& Display() const { return Display_; }
    void Click(Vec2 point) const;
    /// The command line that clicks there `count` times, a hundred to the second.
    std::vector<std::string> ClickCommand(Vec2 point, int count) const;
    /// Row by row from the top, with four bytes to a pixel: blue, green, red and one that is unused.
    std::string Picture() const;
    /// Whether anything has been drawn halfway down. Quick enough to poll.
    bool ShowsAnything() const;

private:
    std::filesystem::path ScreenFile() const { return Folder_.Path / "Xvfb_screen0"; }

    const TempFolder Folder_;
    const size_t PictureSize_;
    ChildProcess Server_;
    const std::string Display_;
};
