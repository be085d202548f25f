// A value picked by dragging along a horizontal track.

#pragma once

#include "engine/ui/button.h"
#include "engine/ui/layout.h"

inline namespace Engine {

/// Authored: `Min`, `Max`, `Value`, `WholeNumbers`, and the objects `Fill` and `Handle`, whose anchors follow the value
/// across their parents. One that `FollowsReading` grows from the right while rows run right to left.
class Slider final : public Control, public DragHandler, public Arranger {
public:
    Slider() { SetPressedLook(1, 1); }

    void Describe(Fields& fields) override;

    float Value() const { return Value_; }
    void SetValue(float value);

    Signal<float> OnValueChanged;

    void OnPointerClick(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    /// Turns it round when the reading order has changed.
    void Arrange() override;

private:
    void OnCreated() override;

    void Follow(const PointerEvent& event);
    void ShowValue();
    bool IsMirrored() const { return FollowsReading_ && RowsRunRightToLeft(); }

    float Min_ = 0;
    float Max_ = 1;
    float Value_ = 0;
    bool WholeNumbers_ = false;
    bool FollowsReading_ = false;
    bool ShownMirrored_ = false;
    Ref<SceneObject> Fill_;
    Ref<SceneObject> Handle_;
};

} // namespace Engine
