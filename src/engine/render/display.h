// The surface that the app is shown on, in device pixels from the bottom left.

#pragma once

#include "engine/core/geometry.h"
#include "engine/core/service.h"
#include "engine/core/signal.h"

inline namespace Engine {

class Display final : public Service<Display> {
public:
    /// The widest that the safe area gets, as width over height. It is that of the interface's reference size, 540 by
    /// 960, so that a canvas which keeps the reference in view gives every screen a column of the same width in any
    /// window that is wider.
    static constexpr float WidestAspect = 9.0f / 16;

    Vec2 Size() const { return Size_; }

    /// What is clear of notches and system bars. On a wide display it is the portrait column in the middle.
    Rect SafeArea() const;

    /// The host's side.
    void Resize(Vec2 size, Insets unsafe = {});

    Signal<> OnResized;

    /// Allows a painter to draw graphics of compatible materials in one go. The software painter draws them singly.
    bool BatchesMaterials = false;

private:
    Vec2 Size_{540, 960};
    Insets Unsafe_;
};

} // namespace Engine
