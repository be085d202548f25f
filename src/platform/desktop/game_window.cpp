/*
 * Carries input from Qt's window to the engine, and the engine's picture back to the window.
 * Events go through `Forward` first: those it takes are accepted and reported as activity, and the
 * rest fall to `QWindow`. `SyncDisplay` passes the window's size in device pixels to the display.
 * `Present` and `ToScreen` both rely on that size, so it has to be brought up to date before them.
 * Expose and resize events only mark the window as damaged, and the next `Present` repaints it
 * whole.
 */
#include "platform/desktop/game_window.h"

#include "engine/input/input.h"
#include "engine/render/display.h"
#include "engine/runtime.h"
#include "platform/desktop/desktop_application.h"
#include "platform/device_info.h"

#include <QKeyEvent>

namespace Platform {
namespace {

constexpr QSize SmallestSize(225, 400);

// Qt tells the main Return key from the keypad's Enter; both map to one key here.
constexpr std::pair<Qt::Key, Key> Keys[] = {
    {Qt::Key_Backspace, Key::Backspace}, {Qt::Key_Delete, Key::Delete}, {Qt::Key_Return, Key::Enter},
    {Qt::Key_Enter, Key::Enter},         {Qt::Key_Left, Key::Left},     {Qt::Key_Right, Key::Right},
    {Qt::Key_Home, Key::Home},           {Qt::Key_End, Key::End},       {Qt::Key_Backslash, Key::Backslash},
};

// A mapped key goes on to the text check. Backspace and Enter carry control characters, which are
// dropped there, but a backslash is queued both as a key and as text.
void ForwardKey(const QKeyEvent& event)
{
    Input& input = Input::Current();
    for (const auto& [code, key] : Keys) {
        if (event.key() == code)
            input.QueueKey(key);
    }
    // Without a keyboard owner, Ctrl+V falls through to the next branch, where its control
    // character is dropped.
    if (event.matches(QKeySequence::Paste) && input.KeyboardOwner())
        input.QueueText(DesktopApplication::ClipboardText());
    else if (!event.text().isEmpty() && event.text().front().category() != QChar::Other_Control)
        input.QueueText(event.text().toStdString());
}

/// The smallest region of the window's own units that covers the device pixels.
QRegion Covering(std::span<const PixelRect> areas, qreal ratio)
{
    QRegion region;
    // Rounds outwards: at a ratio of 1.5, the device pixel at 1 spans units 0.67 to 1.33, so units
    // 0 and 1 are both covered.
    for (const PixelRect& area : areas)
        region += QRectF(area.x / ratio, area.y / ratio, area.width / ratio, area.height / ratio).toAlignedRect();
    return region;
}

} // namespace

GameWindow::GameWindow(QSize size, std::function<void()> onActivity) : OnActivity_(std::move(onActivity))
{
    setTitle(DeviceInfo::ProductName);
    // A requested size below the minimum lowers the minimum: 200 by 300 is kept as asked.
    setMinimumSize(SmallestSize.boundedTo(size));
    resize(size);
    connect(this, &QWindow::windowStateChanged, this, [this](Qt::WindowState state) {
        const bool minimised = state == Qt::WindowMinimized;
        // Changes between other states, such as normal and maximised, leave the runtime alone but
        // still count as activity.
        if (std::exchange(Minimised_, minimised) != minimised)
            Runtime::Current().SetInBackground(minimised);
        OnActivity_();
    });
}

void GameWindow::SyncDisplay() const
{
    const QSize pixels = size() * devicePixelRatio();
    const Vec2 wanted{static_cast<float>(pixels.width()), static_cast<float>(pixels.height())};
    // An empty window keeps the display's last size.
    if (!pixels.isEmpty() && wanted != Engine::Display::Current().Size())
        Engine::Display::Current().Resize(wanted);
}

void GameWindow::Present()
{
    // Leaves before `Damaged_` is cleared, so a full repaint that is due waits until the window is
    // exposed.
    if (!isExposed())
        return;
    std::vector<PixelRect> areas = Painter_.Update();
    // A store of another size is painted whole as well, since its old content cannot be relied on.
    if (std::exchange(Damaged_, false) || Store_.size() != size()) {
        const Vec2 pixels = Engine::Display::Current().Size();
        areas = {{0, 0, static_cast<int>(pixels.x), static_cast<int>(pixels.y)}};
        Store_.resize(size());
    }
    if (areas.empty())
        return;

    const QRegion region = Covering(areas, devicePixelRatio());
    Store_.beginPaint(region);
    // The paint device is valid only between `beginPaint` and `endPaint`. The cast needs a raster
    // store, whose device is a `QImage`. Areas are in device pixels here, while the store's region
    // is in window units.
    Painter_.Paint(*static_cast<QImage*>(Store_.paintDevice()), areas);
    Store_.endPaint();
    Store_.flush(region);
}

bool GameWindow::event(QEvent* event)
{
    if (!Forward(*event))
        return QWindow::event(event);
    event->accept();
    OnActivity_();
    return true;
}

bool GameWindow::Forward(QEvent& event)
{
    switch (event.type()) {
    case QEvent::Expose:
    case QEvent::Resize: Damaged_ = true; return true;
    case QEvent::FocusIn:
    case QEvent::FocusOut:
        Runtime::Current().SetFocused(event.type() == QEvent::FocusIn && !IsMinimised());
        return true;
    case QEvent::MouseMove:
    case QEvent::MouseButtonPress:
    // The answer is passed on, so a mouse that merely hovers is not reported as activity.
    case QEvent::MouseButtonRelease: return ForwardMouse(static_cast<QMouseEvent&>(event));
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel: ForwardTouch(static_cast<QTouchEvent&>(event)); return true;
    case QEvent::Wheel: ForwardWheel(static_cast<QWheelEvent&>(event)); return true;
    case QEvent::KeyPress: ForwardKey(static_cast<QKeyEvent&>(event)); return true;
    default: return false;
    }
}

bool GameWindow::ForwardMouse(const QMouseEvent& event) const
{
    // The mouse stands in for a finger, which has no position while it is up.
    const bool moves = event.type() == QEvent::MouseMove;
    // A move has no button of its own, so the held ones are asked. On release the left button is
    // no longer among those held, so the event's own button counts.
    const bool left = moves ? event.buttons().testFlag(Qt::LeftButton) : event.button() == Qt::LeftButton;
    // Qt can synthesise mouse events from touches, which would report the same finger twice.
    if (!left || Finger_ || event.deviceType() == QInputDevice::DeviceType::TouchScreen)
        return false;

    const Vec2 position = ToScreen(event.position());
    if (moves)
        Input::Current().QueuePointerMove(position);
    else if (event.type() == QEvent::MouseButtonPress)
        Input::Current().QueuePointerDown(position);
    else
        Input::Current().QueuePointerUp(position);
    return true;
}

void GameWindow::ForwardTouch(const QTouchEvent& event)
{
    if (event.deviceType() == QInputDevice::DeviceType::TouchPad)
        return;
    Input& input = Input::Current();
    if (event.type() == QEvent::TouchCancel) {
        Finger_.reset();
        input.QueuePointerCancel();
        input.SetTouchCount(0);
        return;
    }

    int touching = 0;
    for (const QEventPoint& point : event.points()) {
        const Vec2 position = ToScreen(point.position());
        const bool lifted = point.state() == QEventPoint::Released;
        touching += lifted ? 0 : 1;
        // One finger at a time drives the pointer, and others only add to the count. If A and then
        // B press and A lifts, the pointer goes up and the count falls to 1. B does not take over,
        // as only a new press can.
        if (!Finger_ && point.state() == QEventPoint::Pressed) {
            Finger_ = point.id();
            input.QueuePointerDown(position);
        } else if (point.id() == Finger_ && lifted) {
            Finger_.reset();
            input.QueuePointerUp(position);
        } else if (point.id() == Finger_) {
            input.QueuePointerMove(position);
        }
    }
    input.SetTouchCount(touching);
}

void GameWindow::ForwardWheel(const QWheelEvent& event) const
{
    const Vec2 turn{static_cast<float>(event.angleDelta().x()), static_cast<float>(event.angleDelta().y())};
    // Qt counts 120 to a wheel step, so an angle of 240 gives 2.
    Input::Current().QueueWheel(ToScreen(event.position()), turn / QWheelEvent::DefaultDeltasPerStep);
}

Vec2 GameWindow::ToScreen(QPointF position) const
{
    const QPointF pixels = position * devicePixelRatio();
    // The engine's y runs upwards from the bottom: at a ratio of 2 and a height of 800 pixels, a y
    // of 100 becomes 800 - 200 = 600.
    return {static_cast<float>(pixels.x()), Engine::Display::Current().Size().y - static_cast<float>(pixels.y())};
}

} // namespace Platform
