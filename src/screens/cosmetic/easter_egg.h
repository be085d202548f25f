// Nine digits that scatter, for whoever taps the version line seven times.

#pragma once

#include "engine/scene/scene_object.h"

#include <vector>

namespace Brevanto::Sudoku::UI {

/// Plays once, when it starts, and destroys its object afterwards.
class EasterEgg final : public Component {
public:
    void Describe(Fields& fields) override;

    void PlayAnimation();

private:
    void OnStart() override;
    void AddDigits();

    /// The digit 1. The others are copies of it.
    Ref<SceneObject> Number_;
    /// Seconds by which each digit is slower than the one before.
    float BaseDuration_ = 0.25f;
    std::vector<Ref<SceneObject>> Numbers_;
};

} // namespace Brevanto::Sudoku::UI
