/*
 * Stores the resting place of each element once, then sets its position and rotation anew from
 * gravity on each frame. The offset is added to the stored position and not to that of the last
 * frame, so it cannot drift. OnStart has to run before the first frame, since it stores what the
 * frames read.
 */
#include "screens/cosmetic/gyro_ui_parallax.h"

#include <cmath>

namespace Brevanto::Sudoku::UI {

REGISTER_COMPONENT(GyroUIParallax);

namespace {

float WithinOneTurn(float degrees)
{
    // Floor rounds down, so negative angles wrap too: -30 becomes -30 + 360 = 330, and 360 becomes
    // 0.
    return degrees - 360 * std::floor(degrees / 360);
}

/// However a device is held, a sensor feels gravity along some axis.
bool HasGyroscope()
{
    const Platform::Gravity gravity = Platform::DeviceInfo::Current().ReadGravity();
    return gravity.X != 0 || gravity.Y != 0 || gravity.Z != 0;
}

} // namespace

void GyroUIParallaxItem::Describe(Fields& fields)
{
    fields("element", element)("deltaTranslation", deltaTranslation)("deltaRotation", deltaRotation);
    fields("lockPositionX", lockPositionX)("lockPositionY", lockPositionY)("lockPositionZ", lockPositionZ);
    fields("lockRotationX", lockRotationX)("lockRotationY", lockRotationY);
}

void GyroUIParallaxItem::StoreInitialPosition()
{
    initTransform = element->Place().Position();
    const Vec3 rotation = element->Place().Rotation();
    initRotation = {WithinOneTurn(rotation.x), WithinOneTurn(rotation.y), WithinOneTurn(rotation.z)};
}

// A locked rotation axis keeps its stored angle. On an unlocked one the tilt is the whole angle:
// 0.5 g with a delta of 10 gives 5 degrees.
void GyroUIParallaxItem::UpdatePosition(Platform::Gravity gravity) const
{
    const Vec2 pull{lockPositionX ? 0 : gravity.X, lockPositionY ? 0 : gravity.Y};
    element->Place().SetPosition(initTransform + pull * deltaTranslation);
    // A pull along one axis turns the element about the other.
    element->Place().SetRotation({lockRotationX ? initRotation.x : gravity.Y * deltaRotation,
                                  lockRotationY ? initRotation.y : gravity.X * deltaRotation, 0});
}

void GyroUIParallax::OnStart()
{
    if (!HasGyroscope())
        return SetEnabled(false);
    for (GyroUIParallaxItem& item : elements) {
        if (item.element)
            item.StoreInitialPosition();
    }
}

void GyroUIParallax::OnFrame()
{
    const Platform::Gravity gravity = Platform::DeviceInfo::Current().ReadGravity();
    for (const GyroUIParallaxItem& item : elements) {
        // An inactive element can be skipped without harm, since its next update does not depend
        // on the ones it missed.
        if (item.element && item.element->IsActiveSelf())
            item.UpdatePosition(gravity);
    }
}

} // namespace Brevanto::Sudoku::UI
