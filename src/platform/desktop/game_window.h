// The window: shows the stage, and turns what the desktop reports into the engine's input and life cycle.

#pragma once

#include "engine/core/geometry.h"
#include "platform/common/stage_painter.h"

#include <QBackingStore>
#include <QWindow>

#include <functional>
#include <optional>

namespace Platform {

class GameWindow final : public QWindow {
public:
    /// `onActivity` is called whenever something has happened that the next frame should answer.
    GameWindow(QSize size, std::function<void()> onActivity);

    /// Tells the engine the window's size in device pixels. Call it before a frame.
    void SyncDisplay() const;
    /// Repaints what has changed. Call it after a frame.
    void Present();

    bool IsMinimised() const { return Minimised_; }

private:
    bool event(QEvent* event) override;

    /// Answers whether the event was one for the engine.
    bool Forward(QEvent& event);
    bool ForwardMouse(const QMouseEvent& event) const;
    void ForwardTouch(const QTouchEvent& event);
    void ForwardWheel(const QWheelEvent& event) const;
    Vec2 ToScreen(QPointF position) const;

    const std::function<void()> OnActivity_;
    QBackingStore Store_{this};
    StagePainter Painter_;
    /// The desktop has lost some of the picture.
    bool Damaged_ = true;
    bool Minimised_ = false;
    /// The finger that is the pointer: the first to land.
    std::optional<int> Finger_;
};

} // namespace Platform
