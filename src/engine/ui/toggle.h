// Two-state controls, alone or as a choice of one among several.

#pragma once

#include "engine/ui/button.h"

inline namespace Engine {

class Toggle;

/// Keeps at most one of its toggles on. Authored: `MayAllBeOff`.
class ToggleGroup final : public Component {
public:
    void Describe(Fields& fields) override;

    Toggle* ActiveToggle() const;
    void SwitchAllOff();

private:
    friend class Toggle;

    bool MayAllBeOff_ = false;
    std::vector<Ref<Toggle>> Toggles_;
};

/// Authored: `IsOn`, `Group`, `Mark` (an object that is active while it is on), `OnValueChanged` (actions; one with no
/// argument gets "true" or "false").
class Toggle : public Control {
public:
    void Describe(Fields& fields) override;

    bool IsOn() const { return On_; }
    void SetOn(bool on);
    void SetOnWithoutNotice(bool on);
    void SetGroup(ToggleGroup* group);

    Signal<bool> OnValueChanged;

    void OnPointerClick(const PointerEvent& event) override;

protected:
    void OnCreated() override;

private:
    void Switch(bool on, bool notify);
    void SwitchOthersOff(bool notify);

    bool On_ = false;
    Ref<ToggleGroup> Group_;
    Ref<SceneObject> Mark_;
    ActionList Actions_;
};

} // namespace Engine
