// A stand-in for the status bar, with the time and the battery, on devices that have a notch.

#pragma once

#include "engine/render/label.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene_object.h"

namespace Brevanto::Sudoku::UI {

/// Any of its parts may be missing.
class NotchVariant final : public Component {
public:
    Ref<SceneObject> Container;
    Ref<Label> TimeText;
    Ref<Label> BatteryText;
    Ref<Image> BatteryFill;
    Ref<SceneObject> BatteryContainer;

    void Describe(Fields& fields) override;

    /// Shows the bar and keeps it up to date, or hides it on a device with no notch.
    void Initialize();
    void UpdateUIElements();

private:
    RoutineHandle Refresh_;
};

} // namespace Brevanto::Sudoku::UI
