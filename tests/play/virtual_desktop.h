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
    /// Row by row from the top, with four bytes to a pixel: blue, green, red and one that is unused.
    std::string Picture() const;

private:
    const TempFolder Folder_;
    const size_t PictureSize_;
    ChildProcess Server_;
    const std::string Display_;
};
