// A value picked by dragging along a horizontal track.

#pragma once

#include "engine/ui/button.h"

inline namespace Engine {

/// Authored: `Min`, `Max`, `Value`, `WholeNumbers`, and the objects `Fill` and `Handle`, whose anchors follow the value
/// across their parents.
class Slider final : public Control, public DragHandler {
public:
    Slider() { SetPressedLook(1, 1); }

    void Describe(Fields& fields) override;

    float Value() const { return Value_; }
    void SetValue(float value);

    Signal<float> OnValueChanged;

    void OnPointerClick(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

private:
    void OnCreated() override;

    void Follow(const PointerEvent& event);
    void ShowValue() const;

    float Min_ = 0;
    float Max_ = 1;
    float Value_ = 0;
    bool WholeNumbers_ = false;
    Ref<SceneObject> Fill_;
    Ref<SceneObject> Handle_;
};

} // namespace Engine
