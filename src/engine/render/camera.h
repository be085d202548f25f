// The orthographic view onto everything that is not under a canvas.

#pragma once

#include "engine/core/color.h"
#include "engine/core/geometry.h"
#include "engine/scene/component.h"

#include <optional>

inline namespace Engine {

/// Looks at its object's world position; the object's scale widens the view. Authored: `HalfHeight`, `Background`.
class Camera final : public Component {
public:
    /// The newest enabled camera, or null.
    static Camera* Main();

    void Describe(Fields& fields) override;

    Vec2 PixelSize() const;
    Affine WorldToScreen() const;
    Vec2 OnScreen(Vec2 point) const { return WorldToScreen().Map(point); }
    /// From 0 to 1 across the display.
    Vec2 InViewport(Vec2 point) const;
    Rect VisibleWorld() const;

    /// From now on shows `world` as large as it fits, centred in `screen`, in place of the `HalfHeight` view. Moving
    /// the camera's object still moves the view.
    void Frame(const Rect& world, const Rect& screen);

    Color Background() const { return Background_; }
    void SetBackground(Color color);

private:
    struct Framing {
        Rect World;
        Rect Screen;

        bool operator==(const Framing&) const = default;
    };

    void OnEnabled() override;
    void OnDisabled() override;
    Framing CurrentFraming() const;

    float HalfHeight_ = 5;
    Color Background_;
    std::optional<Framing> Framing_;
};

/// Keeps a piece of the world (authored: `World`) showing in this object's rectangle. This is how a layout makes room
/// for something that lives in the world. The camera follows the newest enabled window, and keeps its last view.
class WorldWindow final : public Component {
public:
    void Describe(Fields& fields) override { fields("World", World_); }

    const Rect& World() const { return World_; }
    /// Its rectangle on the screen as laid out: the shifts, scales and turns of an animation do not move the world.
    Rect RestingRect() const;

private:
    void OnEnabled() override;
    void OnDisabled() override;

    Rect World_;
};

} // namespace Engine
