#include "platform/desktop/desktop_application.h"

#include "platform/common/heap.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QSocketNotifier>
#include <fmt/format.h>
#include <sys/eventfd.h>

#include <csignal>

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

} // namespace

DesktopApplication::DesktopApplication(bool verbose)
{
    // Qt keeps pointers to these.
    static char program[] = "ploventa";
    static char* arguments[] = {program, nullptr};
    static int count = 1;

    TuneHeap();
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
