// Speaks the freedesktop.org notification protocol over D-Bus.

#include "platform/desktop/desktop_notifications.h"

#include "engine/core/log.h"
#include "engine/data/content.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QTimer>
#include <fmt/format.h>

#include <algorithm>
#include <limits>

namespace Platform {
namespace {

QString PicturePath(const std::string& name)
{
    // An empty name must stay empty, or it would become the path of the folder itself.
    return name.empty() ? QString("") : QString::fromStdString(ContentPath("notifications/" + name).string());
}

QDBusMessage NotifyCall(const Notification& notification)
{
    constexpr uint ReplacesNone = 0;
    constexpr int DefaultExpiry = -1;

    QVariantMap hints;
    if (!notification.BigPicture.empty())
        hints["image-path"] = PicturePath(notification.BigPicture);

    QDBusMessage call = QDBusMessage::createMethodCall(
        "org.freedesktop.Notifications", "/org/freedesktop/Notifications", "org.freedesktop.Notifications", "Notify");
    // The protocol fixes the order and types of these arguments. Qt derives the signature from the
    // C++ types, so the replaced ID must stay unsigned and the expiry signed.
    call << QString("Ploventa") << ReplacesNone << PicturePath(notification.LargeIcon)
         << QString::fromStdString(notification.Title) << QString::fromStdString(notification.Body) << QStringList()
         << hints << DefaultExpiry;
    return call;
}

QDBusConnection BusAt(const std::string& address)
{
    const QString name = QString::fromStdString(address);
    // The address doubles as the connection's name, so later calls with it share one connection.
    return address.empty() ? QDBusConnection::sessionBus() : QDBusConnection::connectToBus(name, name);
}

/// `owner` ends the wait for the answer when it is destroyed.
void Show(const Notification& notification, const QDBusConnection& bus, QObject* owner)
{
    const QDBusPendingCall call = bus.asyncCall(NotifyCall(notification));
    // The answer may come after `Show` has returned, so the notification is captured by copy.
    const auto logIfRefused = [call, notification] {
        if (call.isError())
            LogNotice(fmt::format("No notification service showed \"{}: {}\"", notification.Title, notification.Body));
    };
    if (call.isFinished())
        logIfRefused();
    else
        QObject::connect(new QDBusPendingCallWatcher(call, owner), &QDBusPendingCallWatcher::finished, logIfRefused);
}

} // namespace

DesktopNotifications::DesktopNotifications(std::string launchedBy, std::string busAddress)
    : Notifications(std::move(launchedBy)), BusAddress_(std::move(busAddress))
{
}

DesktopNotifications::~DesktopNotifications() = default;

void DesktopNotifications::RequestPermission(NotificationOptions, std::function<void(bool)> onAnswer)
{
    if (onAnswer)
        onAnswer(true);
}

void DesktopNotifications::Schedule(const Notification& notification, std::function<void(bool)> onDone)
{
    constexpr double LongestWait = std::numeric_limits<int>::max();

    // Scheduling an ID again destroys its earlier timer, so the new notification replaces the
    // pending one.
    QTimer* timer = (Timers_[notification.ID] = std::make_unique<QTimer>()).get();
    // A coarse timer may be five percent out: three minutes in an hour.
    timer->setTimerType(Qt::PreciseTimer);
    timer->setSingleShot(!notification.Repeats);
    // The timer owns the wait for the answer. It stays in the map after a single shot, so the
    // answer can still arrive, while cancelling or rescheduling drops it.
    timer->callOnTimeout([this, notification, timer] { Show(notification, BusAt(BusAddress_), timer); });
    // 1.5 seconds become 1500 ms. A negative delay fires at once, and the upper bound, about 24.8
    // days, keeps the conversion to `int` in range.
    timer->start(static_cast<int>(std::clamp(notification.DelaySeconds * 1000, 0.0, LongestWait)));
    if (onDone)
        onDone(true);
}

void DesktopNotifications::CancelAll()
{
    // Destroying the timers stops repeating notifications too. Those already shown stay on the
    // desktop.
    Timers_.clear();
}

} // namespace Platform
