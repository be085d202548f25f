// A month's trophy on the calendar's banner, with the count of its solved days.

#pragma once

#include "engine/motion/animator.h"
#include "engine/render/label.h"
#include "engine/render/sprite.h"

#include <string>

namespace Brevanto::Sudoku::UI {

class CalendarTrophy final : public Component {
public:
    /// Has the bool "Locked" and the float "State", which is 1 once the trophy is won.
    Ref<Engine::Animator> Animator;
    /// Each may be missing.
    Ref<Label> CompletionText;
    Ref<Image> ProgressionFill;

    void Describe(Fields& fields) override;

    void UpdateAnimator(bool locked);
    /// The trophy is empty until every day is solved.
    void UpdateText(int completed, int total);

private:
    /// Of the "/ total". Empty leaves that in the label's own colour, which follows the theme.
    std::string ColorCode_ = "#154D66";
};

} // namespace Brevanto::Sudoku::UI
