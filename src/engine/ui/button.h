// Buttons, and what all controls share.

#pragma once

#include "engine/core/signal.h"
#include "engine/input/pointer.h"
#include "engine/scene/action.h"

inline namespace Engine {

/// Shows that it is pressed or switched off. Authored: `Interactable`, `Face` (the object that shows it; its own unless
/// set), `PressedScale`, `PressedAlpha`, `DisabledAlpha`.
class Control : public Component, public PointerHandler {
public:
    void Describe(Fields& fields) override;

    /// The control's own switch.
    bool IsInteractable() const { return Interactable_; }
    void SetInteractable(bool interactable);
    /// Its own switch and those of the canvas groups above it.
    bool AcceptsInput() const;

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

protected:
    void OnEnabled() override;
    void OnDisabled() override;

    /// For a control with other defaults than a button's.
    void SetPressedLook(float scale, float alpha);

private:
    Routine EaseLook();
    void ShowLook();

    bool Interactable_ = true;
    Ref<SceneObject> Face_;
    float PressedScale_ = 0.96f;
    float PressedAlpha_ = 0.8f;
    float DisabledAlpha_ = 0.45f;

    bool Pressed_ = false;
    bool Easing_ = false;
    /// How far it has sunk into its pressed look, from 0 to 1.
    float Depth_ = 0;
};

/// Authored: `OnClick`, a list of actions that stays whatever happens to the listeners.
class Button : public Control {
public:
    void Describe(Fields& fields) override;

    Signal<> OnClick;

    void OnPointerClick(const PointerEvent& event) override;

private:
    ActionList Actions_;
};

} // namespace Engine
