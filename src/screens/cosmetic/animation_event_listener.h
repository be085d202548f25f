// Lets the events of a clip set off actions that are wired in the template.

#pragma once

#include "engine/scene/action.h"

#include <vector>

namespace Brevanto::Sudoku::UI {

/// Goes on the object that plays the clip: `<event Name="ExecuteAction" Argument="0"/>`.
class AnimationEventListener final : public Component {
public:
    std::vector<ActionList> Actions;

    void Describe(Fields& fields) override { fields("Actions", Actions); }
    bool OnCall(std::string_view name, std::string_view argument) override;

    /// An index outside the list does nothing.
    void ExecuteAction(int i) const;
};

} // namespace Brevanto::Sudoku::UI
