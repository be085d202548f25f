#include "platform/desktop/desktop_application.h"

#include "platform/common/heap.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QSocketNotifier>
#include <dlfcn.h>
#include <fmt/format.h>
#include <sys/eventfd.h>

#include <csignal>
#include <cstdlib>

namespace Platform {
namespace {

/// Qt reports a display that it cannot reach as a fatal message, and aborts unless the handler ends the process first.
template <bool Verbose>
void HandleMessage(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    const bool fatal = type == QtFatalMsg;
    if (fatal && message.contains("platform plugin")) {
        fmt::print(stderr, "ploventa: Cannot open a window: no display answers (is DISPLAY set?)\n");
        std::_Exit(EXIT_FAILURE);
    }
    if (Verbose || fatal)
        fmt::print(stderr, "{}\n", message.toStdString());
}

/// Readable once a signal has asked the process to end.
int QuitRequests()
{
    static const int descriptor = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    return descriptor;
}

void QuitOnSignals(QGuiApplication& application)
{
    auto* notifier = new QSocketNotifier(QuitRequests(), QSocketNotifier::Read, &application);
    QObject::connect(notifier, &QSocketNotifier::activated, notifier, [notifier] {
        notifier->setEnabled(false);
        QCoreApplication::exit();
    });
    for (const int number : {SIGTERM, SIGINT, SIGHUP})
        std::signal(number, [](int) { ::eventfd_write(QuitRequests(), 1); });
}

void IgnoreSoundError(const char*, int, const char*, int, const char*, ...) {}

/// A machine without a sound card is silent, not chatty: the sound library and the system's sound layer under it would
/// each print their failure to open a device. The layer stays loaded, so the sound library finds it with its handler
/// set; a machine without it has nothing to quieten.
void QuietSoundLibraries()
{
    ::setenv("ALSOFT_LOGLEVEL", "0", 0);
    using ErrorHandler = void (*)(const char*, int, const char*, int, const char*, ...);
    if (void* layer = ::dlopen("libasound.so.2", RTLD_LAZY)) {
        if (auto* setHandler = reinterpret_cast<int (*)(ErrorHandler)>(::dlsym(layer, "snd_lib_error_set_handler")))
            setHandler(IgnoreSoundError);
    }
}

} // namespace

DesktopApplication::DesktopApplication(bool verbose)
{
    // Qt keeps pointers to these.
    static char program[] = "ploventa";
    static char* arguments[] = {program, nullptr};
    static int count = 1;

    TuneHeap();
    if (!verbose)
        QuietSoundLibraries();
    qInstallMessageHandler(verbose ? HandleMessage<true> : HandleMessage<false>);
    QGuiApplication::setDesktopSettingsAware(false);
    Application_ = std::make_unique<QGuiApplication>(count, arguments);
    QGuiApplication::setDesktopFileName(program);
    QuitOnSignals(*Application_);
}

DesktopApplication::~DesktopApplication() = default;

std::string DesktopApplication::ClipboardText()
{
    return QGuiApplication::clipboard()->text().toStdString();
}

} // namespace Platform
