// Components that do one chore when their object appears.

#pragma once

#include "engine/scene/component.h"

namespace Brevanto::Sudoku::UI {

/// Removes its object, which is there only to help an author.
class DestroyOnPlay final : public Component {
private:
    void OnCreated() override;
};

/// Settles its object's layout once more at the end of its first frame.
class DeferredLayoutRebuild final : public Component {
private:
    void OnStart() override;
};

/// Switches on the batching of compatible materials.
class BatcherFix final : public Component {
private:
    void OnStart() override;
};

} // namespace Brevanto::Sudoku::UI
