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
    bool IsInteractable() const;
    void SetInteractable(bool interactable);
    /// Its own switch and those of the canvas groups above it.
    bool AcceptsInput() const;

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
};

/// Authored: `OnClick`, a list of actions that stays whatever happens to the listeners.
class Button : public Control {
public:
    void Describe(Fields& fields) override;

    Signal<> OnClick;

    void OnPointerClick(const PointerEvent& event) override;
};

} // namespace Engine
