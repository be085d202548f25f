// A value picked by dragging along a horizontal track.

#pragma once

#include "engine/ui/button.h"

inline namespace Engine {

/// Authored: `Min`, `Max`, `Value`, `WholeNumbers`, and the objects `Fill` and `Handle`, whose anchors follow the value
/// across their parents.
class Slider final : public Control, public DragHandler {
public:
    void Describe(Fields& fields) override;

    float Value() const;
    void SetValue(float value);

    Signal<float> OnValueChanged;
};

} // namespace Engine
