// Shifts and tilts parts of the interface as the device is tilted.

#pragma once

#include "engine/scene/scene_object.h"
#include "platform/device_info.h"

#include <vector>

namespace Brevanto::Sudoku::UI {

struct GyroUIParallaxItem {
    Ref<SceneObject> element;
    /// Canvas units for each g.
    float deltaTranslation = 0;
    /// Degrees for each g.
    float deltaRotation = 0;
    bool lockPositionX = false;
    bool lockPositionY = false;
    /// A canvas has no depth, so nothing moves along z either way.
    bool lockPositionZ = false;
    bool lockRotationX = false;
    bool lockRotationY = false;
    Vec2 initTransform;
    /// Degrees, each from 0 to 360.
    Vec3 initRotation;

    void Describe(Fields& fields);

    void StoreInitialPosition();
    void UpdatePosition(Platform::Gravity gravity) const;
};

/// Disables itself on a device with no gyroscope.
class GyroUIParallax final : public Component {
public:
    std::vector<GyroUIParallaxItem> elements;

    void Describe(Fields& fields) override { fields("elements", elements); }

private:
    void OnStart() override;
    void OnFrame() override;
};

} // namespace Brevanto::Sudoku::UI
