// Makes an object in the world clickable.

#pragma once

#include "engine/input/pointer.h"
#include "engine/scene/action.h"

namespace Brevanto::Sudoku::UI {

class ButtonCollider final : public Component, public PointerHandler {
public:
    ActionList OnClick;

    void Describe(Fields& fields) override { fields("OnClick", OnClick); }
    void OnPointerClick(const PointerEvent&) override { Perform(OnClick); }

private:
    void OnStart() override;
};

} // namespace Brevanto::Sudoku::UI
