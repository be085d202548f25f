/*
 * Works out how the world maps to screen pixels. CurrentFraming picks a piece of the world and the
 * screen rectangle to show it in, WorldToScreen turns that pair into a transform, and the other
 * conversions derive from it. Cameras and world windows enter a shared list when enabled and leave
 * it when disabled, and the last entry of each list is the one in force.
 */
#include "engine/render/camera.h"

#include "engine/core/statics.h"
#include "engine/render/canvas.h"
#include "engine/render/display.h"
#include "engine/render/redraw.h"

inline namespace Engine {
namespace {

/// The components of one kind that are enabled, oldest first.
template <typename T>
class Enabled {
public:
    void Add(T& component) { Components_.emplace_back(component); }
    // Erasing keeps the order of the rest, so the one enabled before takes over.
    void Remove(T& component) { std::erase(Components_, Ref(component)); }
    T* Newest() const { return Components_.empty() ? nullptr : Components_.back().Get(); }

private:
    std::vector<Ref<T>> Components_;
};

Affine RestingToScreen(const SceneObject& object)
{
    const Canvas* canvas = object.Get<Canvas>();
    if (!object.Parent() || (canvas && canvas->IsRoot()))
        return object.Place().LocalToWorld();
    // Only local positions are added up on the way, which leaves out the scales and turns of the
    // objects below the root. The root's full transform is kept, as it holds the canvas scale.
    return RestingToScreen(*object.Parent()) * Affine{.Origin = object.Place().LocalPosition()};
}

} // namespace

REGISTER_COMPONENT(Camera);
REGISTER_COMPONENT(WorldWindow);

Camera* Camera::Main()
{
    return Static<Enabled<Camera>>().Newest();
}

void Camera::Describe(Fields& fields)
{
    fields("HalfHeight", HalfHeight_)("Background", Background_);
}

Vec2 Camera::PixelSize() const
{
    return Display::Current().Size();
}

Camera::Framing Camera::CurrentFraming() const
{
    // A window with an empty rectangle is passed over, since WorldToScreen divides by the world's
    // size.
    if (const WorldWindow* window = Static<Enabled<WorldWindow>>().Newest()) {
        const Framing framing{window->World(), window->RestingRect()};
        if (!framing.World.IsEmpty() && !framing.Screen.IsEmpty())
            return framing;
    }
    if (Framing_)
        return *Framing_;
    const Vec2 pixels = PixelSize();
    // At 540 by 960 pixels and a half height of 5, the half width is 2.8125, which makes 96 pixels
    // a unit both ways.
    const Vec2 half{HalfHeight_ * pixels.x / pixels.y, HalfHeight_};
    return {Rect::Between(-half, half), Rect::Between({}, pixels)};
}

Affine Camera::WorldToScreen() const
{
    const auto [world, screen] = CurrentFraming();
    // The smaller ratio lets the whole piece fit; the offset then puts its centre on the screen
    // rectangle's centre.
    const float scale = std::min(screen.width / world.width, screen.height / world.height);
    const Affine view{{scale, 0}, {0, scale}, screen.Center() - world.Center() * scale};
    // The inverse makes the scene move against the camera: an object scale of 2 shows everything
    // at half size.
    return view * Place().LocalToWorld().Inverse();
}

Vec2 Camera::InViewport(Vec2 point) const
{
    const Vec2 pixel = OnScreen(point);
    return {pixel.x / PixelSize().x, pixel.y / PixelSize().y};
}

Rect Camera::VisibleWorld() const
{
    return WorldToScreen().Inverse().MapBounds(Rect::Between({}, PixelSize()));
}

void Camera::Frame(const Rect& world, const Rect& screen)
{
    if (!world.IsEmpty() && !screen.IsEmpty())
        SetAndRedraw(*this, Framing_, Framing{world, screen});
}

void Camera::SetBackground(Color color)
{
    SetAndRedraw(*this, Background_, color);
}

void Camera::OnEnabled()
{
    Static<Enabled<Camera>>().Add(*this);
}

void Camera::OnDisabled()
{
    Static<Enabled<Camera>>().Remove(*this);
}

Rect WorldWindow::RestingRect() const
{
    return RestingToScreen(Object()).MapBounds(Place().LocalRect());
}

void WorldWindow::OnEnabled()
{
    Static<Enabled<WorldWindow>>().Add(*this);
}

void WorldWindow::OnDisabled()
{
    Static<Enabled<WorldWindow>>().Remove(*this);
    // The last view is handed over after removal. If another window is still enabled,
    // CurrentFraming prefers that one.
    if (Camera* camera = Camera::Main())
        camera->Frame(World_, RestingRect());
}

} // namespace Engine
