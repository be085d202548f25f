/*
 * Writes a month's count and drives the trophy's animator, which shows whether it is locked or
 * won. UpdateText can be called repeatedly: each call starts again from the empty trophy.
 */
#include "screens/daily/calendar_trophy.h"

#include "engine/data/format.h"
#include "engine/motion/tween.h"
#include "foundation/essentials/macros.h"

namespace Brevanto::Sudoku::UI {

REGISTER_COMPONENT(CalendarTrophy);

namespace {

constexpr float TrophyFillSeconds = 0.25f;

} // namespace

void CalendarTrophy::Describe(Fields& fields)
{
    fields("Animator", Animator)("CompletionText", CompletionText)("ProgressionFill", ProgressionFill);
    fields("_ColorCode", ColorCode_);
}

void CalendarTrophy::UpdateAnimator(bool locked)
{
    Animator->SetBool(Macros::BOOL_LOCKED, locked);
}

void CalendarTrophy::UpdateText(int completed, int total)
{
    if (CompletionText) {
        // Both patterns get the same three arguments, so the total is {2} even where the colour is
        // not used: " 3 / 31".
        const char* pattern = ColorCode_.empty() ? " {0} / {2}" : " {0} <color={1}>/ {2}</color>";
        CompletionText->SetText(Format(pattern, completed, ColorCode_, total));
    }

    const bool won = total > 0 && completed >= total;
    if (ProgressionFill)
        ProgressionFill->SetFillAmount(won ? 1 : 0);

    const auto setState = [this](float state) { Animator->SetFloat(Macros::FLOAT_STATE, state); };
    // An earlier tween must stop first, or it would overwrite the 0 set next.
    KillTweens(*this);
    setState(0);
    if (won)
        TweenFloat(*this, 0, 1, TrophyFillSeconds, setState);
}

} // namespace Brevanto::Sudoku::UI
