// The process as the desktop knows it: the connection to the display, and the signals that ask it to end.

#pragma once

#include <memory>
#include <string>

class QGuiApplication;

namespace Platform {

/// Made once, before the device. SIGTERM, SIGINT and SIGHUP then end the event loop in good order.
class DesktopApplication {
public:
    /// With no display to connect to, this prints one line and ends the process. Qt's own warnings show only when
    /// `verbose`.
    explicit DesktopApplication(bool verbose);
    ~DesktopApplication();

    static std::string ClipboardText();

private:
    std::unique_ptr<QGuiApplication> Application_;
};

} // namespace Platform
