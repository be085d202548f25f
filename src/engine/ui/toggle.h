// Two-state controls, alone or as a choice of one among several.

#pragma once

#include "engine/ui/button.h"

inline namespace Engine {

class Toggle;

/// Keeps at most one of its toggles on. Authored: `AllowSwitchOff`.
class ToggleGroup final : public Component {
public:
    void Describe(Fields& fields) override;

    Toggle* ActiveToggle() const;
    void SwitchAllOff();
};

/// Authored: `IsOn`, `Group`, `Mark` (an object that is active while it is on), `OnValueChanged` (actions).
class Toggle : public Control {
public:
    void Describe(Fields& fields) override;

    bool IsOn() const;
    void SetOn(bool on);
    void SetOnWithoutNotice(bool on);
    void SetGroup(ToggleGroup* group);

    Signal<bool> OnValueChanged;

    void OnPointerClick(const PointerEvent& event) override;
};

} // namespace Engine
