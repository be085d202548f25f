// One of the layouts that the message screen can take.

#pragma once

#include "screens/widgets/text_button.h"

#include <vector>

namespace Brevanto::Sudoku::UI {

struct MessageLayout {
    std::vector<Ref<SceneObject>> VisibleContainers;
    /// Filled from a message's buttons, in order.
    std::vector<Ref<TextButton>> Buttons;

    void Describe(Fields& fields) { fields("VisibleContainers", VisibleContainers)("Buttons", Buttons); }
};

} // namespace Brevanto::Sudoku::UI
