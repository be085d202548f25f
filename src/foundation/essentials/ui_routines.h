// The routines of the toolbox that wait for an animation or fill a bar. Each does nothing when its subject is missing,
// and then never calls back.

#pragma once

#include "engine/motion/animator.h"
#include "engine/render/label.h"
#include "engine/render/sprite.h"
#include "foundation/essentials/animation_helper.h"

#include <functional>
#include <string>

namespace Brevanto::Utilities {

/// Calls back `delay` seconds after the length of the helper's current clip, unless the helper is gone by then.
RoutineHandle WaitForAnimation(const Ref<Quorrel::AnimationHelper>& helper, std::function<void()> onAnimationComplete,
                               float delay = 0);
/// The same, unstarted, for a routine to await. A negative `delay` ends the wait before the clip ends.
Routine WaitForAnimationRoutine(Ref<Quorrel::AnimationHelper> helper, std::function<void()> onAnimationComplete = {},
                                float delay = 0);

/// Calls back `delay` seconds after the length of the animator's current state, unless the animator is gone by then.
RoutineHandle WaitForAnimator(const Ref<Animator>& animator, std::function<void()> onAnimatorComplete, float delay = 0);

/// Moves the bar from its present fill to `newAmount / maxCount`. That takes one second; `time` cuts it short.
Routine FillProgressBarRoutine(Ref<Image> bar, float oldAmount, float newAmount, float maxCount,
                               std::function<void()> onFinish, float time);

/// Counts up in steps of 1, never past `secondNumber`. `format` shows the count as "{0}" and `secondNumber` as "{1}".
Routine FillCounterFormatTwoNumbersRoutine(Ref<Label> text, std::string format, float startNumber, float endNumber,
                                           float secondNumber, float time);

} // namespace Brevanto::Utilities
