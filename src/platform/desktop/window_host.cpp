#include "platform/desktop/window_host.h"

#include "engine/core/log.h"
#include "engine/core/main_queue.h"
#include "engine/data/content.h"
#include "engine/input/input.h"
#include "engine/routines/scheduler.h"
#include "engine/runtime.h"
#include "engine/scene/frame_time.h"
#include "engine/scene/stage.h"
#include "platform/desktop/frame_pacer.h"
#include "platform/desktop/game_window.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QIcon>
#include <QPainter>
#include <QScreen>
#include <QSvgRenderer>
#include <QTimer>

namespace Platform {
namespace {

QSize DefaultSize()
{
    constexpr QSize phone(540, 960);
    // The rest is for the title bar.
    const QSize room = QGuiApplication::primaryScreen()->availableSize() * 0.92;
    return phone.scaled(room.boundedTo(phone), Qt::KeepAspectRatio);
}

QIcon WindowIcon()
{
    QPixmap pixels(128, 128);
    pixels.fill(Qt::transparent);
    QPainter painter(&pixels);
    QSvgRenderer(QByteArray::fromStdString(ReadContent("art/app_icon.svg"))).render(&painter);
    painter.end();
    return pixels;
}

class WindowHost final : public QObject {
public:
    explicit WindowHost(QSize size);
    ~WindowHost() override { MainQueue::Current().SetOnPosted({}); }

    void Run(const std::function<void()>& start);

private:
    void Wake();
    void Begin();
    void RunFrame();
    /// Counted from the start of the last frame.
    void ScheduleFrame(double seconds);
    double Now() const { return static_cast<double>(Clock_.nsecsElapsed()) / 1e9; }

    QElapsedTimer Clock_;
    QTimer Timer_;
    FramePacer Pacer_;
    bool Begun_ = false;
    double LastFrame_ = 0;
    uint64_t Revision_ = 0;
    /// Last, because it may call `Wake` until it is gone.
    GameWindow Window_;
};

double FrameLength()
{
    return 1.0 / std::max(FrameTime::Current().TargetFrameRate, 1);
}

WindowHost::WindowHost(QSize size) : Window_(size, [this] { Wake(); })
{
    Clock_.start();
    Timer_.setSingleShot(true);
    Timer_.setTimerType(Qt::PreciseTimer);
    connect(&Timer_, &QTimer::timeout, this, &WindowHost::RunFrame);
    MainQueue::Current().SetOnPosted(
        [this] { QMetaObject::invokeMethod(this, &WindowHost::Wake, Qt::QueuedConnection); });
}

void WindowHost::Run(const std::function<void()>& start)
{
    // The desktop maps the window while the first scene loads, and its word that it has brings the first frame.
    Window_.show();
    Window_.SyncDisplay();
    start();
    QGuiApplication::exec();
    Runtime::Current().Quit();
}

void WindowHost::Wake()
{
    Pacer_.NoteActivity(Now());
    // Frames that nobody sees would take the app into its loading before its splash is up.
    if (!Begun_ && Window_.isExposed())
        Begin();
    else if (Begun_)
        ScheduleFrame(FrameLength());
}

void WindowHost::Begin()
{
    Begun_ = true;
    LastFrame_ = Now();
    RunFrame();
    RunGuarded([this] { Window_.setIcon(WindowIcon()); });
}

void WindowHost::RunFrame()
{
    const double now = Now();
    Window_.SyncDisplay();
    Runtime::Current().RunFrame(static_cast<float>(now - std::exchange(LastFrame_, now)));
    RunGuarded([this] { Window_.Present(); });
    if (Runtime::Current().HasQuit())
        return QGuiApplication::exit();

    const uint64_t revision = Stage::Current().Revision();
    Pacer_.NoteFrame(now, std::exchange(Revision_, revision) != revision);
    if (Input::Current().IsBusy())
        Pacer_.NoteActivity(now);

    if (!Pacer_.IsResting(now))
        ScheduleFrame(FrameLength());
    else if (!Window_.IsMinimised())
        ScheduleFrame(Scheduler::Current().SecondsUntilDue(Pacer_.LongestRest(now)));
}

void WindowHost::ScheduleFrame(double seconds)
{
    const std::chrono::duration<double> left(std::max(LastFrame_ + seconds - Now(), 0.0));
    // At full rate a frame had better be early than miss the display; a wait must have ended when its frame comes.
    using std::chrono::milliseconds;
    Timer_.start(Pacer_.IsResting(LastFrame_) ? std::chrono::ceil<milliseconds>(left)
                                              : std::chrono::floor<milliseconds>(left));
}

} // namespace

void RunInWindow(std::optional<Vec2> size, const std::function<void()>& start)
{
    WindowHost(size ? QSize(static_cast<int>(size->x), static_cast<int>(size->y)) : DefaultSize()).Run(start);
}

} // namespace Platform
