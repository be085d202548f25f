// Desktop notifications, on a private D-Bus.

#include "platform/desktop/desktop_notifications.h"
#include "support/test_device.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <QDeadlineTimer>
#include <QProcess>
#include <QThread>
#include <gmock/gmock.h>

#include <fstream>
#include <mutex>

namespace Platform {
namespace {

/// Qt calls it on its D-Bus thread.
class NotificationService final : public QDBusVirtualObject {
public:
    QString introspect(const QString&) const override { return {}; }

    bool handleMessage(const QDBusMessage& message, const QDBusConnection& bus) override
    {
        // The test polls Calls from its own thread while messages arrive on Qt's, so both take the
        // lock.
        const std::scoped_lock lock(Mutex_);
        Calls_.push_back(message);
        // Each call gets the same reply, an unsigned number, which is the type of the notification
        // id that Notify returns.
        return bus.send(message.createReply(1u));
    }

    // Returns a copy, which stays valid after the lock is released and more calls come in.
    std::vector<QDBusMessage> Calls() const
    {
        const std::scoped_lock lock(Mutex_);
        return Calls_;
    }

private:
    mutable std::mutex Mutex_;
    std::vector<QDBusMessage> Calls_;
};

class DesktopNotificationsTest : public testing::Test {
protected:
    void SetUp() override
    {
        // The system's configuration would start the desktop's own notification service on demand.
        const std::filesystem::path configuration = Device.Temp.Path / "bus.conf";
        std::ofstream(configuration) << R"(<busconfig><listen>unix:tmpdir=/tmp</listen><policy context="default">
            <allow send_destination="*"/><allow receive_sender="*"/><allow own="*"/></policy></busconfig>)";
        Daemon.start("dbus-daemon", {"--nofork", "--print-address", "--config-file", configuration.c_str()});
        ASSERT_TRUE(Daemon.waitForReadyRead());
        Address = Daemon.readLine().trimmed();
    }

    void TearDown() override
    {
        Daemon.terminate();
        // Destroying a QProcess that still runs would kill its program, so the fixture waits for
        // the end.
        Daemon.waitForFinished();
    }

    // Runs Qt's event loop by hand, about once a millisecond for at most 20 seconds, as a test has
    // no running loop to deliver timers and replies. The condition is asked once more at the end,
    // so it still counts if the last round made it true.
    static bool Await(const std::function<bool()>& condition)
    {
        for (const QDeadlineTimer deadline(20'000); !condition() && !deadline.hasExpired(); QThread::msleep(1))
            QCoreApplication::processEvents();
        return condition();
    }

    TestDevice Device;
    QProcess Daemon;
    QString Address;
};

TEST_F(DesktopNotificationsTest, OneThatFallsDueIsShownAndACancelledOneIsNot)
{
    NotificationService service;
    QDBusConnection bus = QDBusConnection::connectToBus(Address, "service");
    // The object is in place before the name is taken, so whoever finds the name also finds the
    // object.
    ASSERT_TRUE(bus.registerVirtualObject("/org/freedesktop/Notifications", &service));
    ASSERT_TRUE(bus.registerService("org.freedesktop.Notifications"));

    DesktopNotifications notifications("", Address.toStdString());
    notifications.Schedule({.ID = "A", .Title = "Cancelled"}, {});
    notifications.CancelAll();
    // 3e7 seconds are about 347 days, so this one stays silent unless its delay is ignored.
    notifications.Schedule({.ID = "B", .Title = "In a year", .DelaySeconds = 3e7}, {});
    notifications.Schedule(
        {.ID = "C", .Title = "Olá", .Body = "Come back", .DelaySeconds = 0.05, .LargeIcon = "board.svg"}, {});
    ASSERT_TRUE(Await([&] { return !service.Calls().empty(); }));

    // The first call has to be the third notification's, as the first was cancelled and the second
    // is not due.
    const QDBusMessage call = service.Calls().front();
    EXPECT_EQ(call.member(), "Notify");
    // The arguments are the app's name, the id to replace, icon, title, body, actions, hints and
    // timeout, so the indexes 2, 3 and 4 below are icon, title and body.
    EXPECT_EQ(call.signature(), "susssasa{sv}i");
    EXPECT_TRUE(std::filesystem::exists(call.arguments()[2].toString().toStdString()));
    EXPECT_EQ(call.arguments()[3].toString().toStdString(), "Olá");
    EXPECT_EQ(call.arguments()[4].toString().toStdString(), "Come back");
    QDBusConnection::disconnectFromBus("service");
}

TEST_F(DesktopNotificationsTest, WithNoServiceOrNoBusItIsLogged)
{
    // The first address is a bus on which nobody owns the service's name, the second no bus at
    // all.
    for (const std::string& address : {Address.toStdString(), std::string("unix:path=/nonexistent")}) {
        // The line logged in the first round would otherwise satisfy the second.
        Device.Log.Clear();
        DesktopNotifications notifications("", address);
        notifications.Schedule({.ID = "A", .Title = "Sudoku", .Body = "Come back"}, {});
        EXPECT_TRUE(Await([&] { return Device.Log.Contains("Sudoku: Come back"); })) << address;
    }
}

} // namespace
} // namespace Platform
