/*
 * Coroutines that wait out an animation or step a bar or counter over several frames. The two Wait
 * functions that return a handle start their routine at once, and all three share WaitThenCall.
 * Subjects are held as Ref by value and tested again after a suspension, because they can be
 * destroyed in between.
 */
#include "foundation/essentials/ui_routines.h"

#include "engine/data/format.h"
#include "engine/routines/scheduler.h"
#include "engine/scene/frame_time.h"

#include <algorithm>

namespace Brevanto::Utilities {

namespace {

Routine WaitThenCall(Ref<Component> subject, float seconds, std::function<void()> callback)
{
    co_await Seconds{seconds};
    if (subject && callback)
        callback();
}

} // namespace

RoutineHandle WaitForAnimation(const Ref<Quorrel::AnimationHelper>& helper, std::function<void()> onAnimationComplete,
                               float delay)
{
    return RunRoutine(WaitForAnimationRoutine(helper, std::move(onAnimationComplete), delay));
}

Routine WaitForAnimationRoutine(Ref<Quorrel::AnimationHelper> helper, std::function<void()> onAnimationComplete,
                                float delay)
{
    // The clip length is read once, when the routine first runs: a clip of 2 seconds with a delay
    // of -0.5 calls back after 1.5.
    if (helper)
        co_await WaitThenCall(helper, helper->GetCurrentClipLength() + delay, onAnimationComplete);
}

RoutineHandle WaitForAnimator(const Ref<Animator>& animator, std::function<void()> onAnimatorComplete, float delay)
{
    // Tested before the routine starts, because StateLength is read right here.
    if (!animator)
        return {};
    return RunRoutine(WaitThenCall(animator, animator->StateLength() + delay, std::move(onAnimatorComplete)));
}

Routine FillProgressBarRoutine(Ref<Image> bar, float oldAmount, float newAmount, float maxCount,
                               std::function<void()> onFinish, float time)
{
    if (!bar)
        co_return;
    // A drop, such as from 8 to 3, shows a full bar; the loop below is then skipped and onFinish
    // follows at once.
    if (oldAmount > newAmount)
        bar->SetFillAmount(1);

    const float initial = bar->FillAmount();
    // Elapsed seconds serve directly as the blend factor. From a fill of 0.2 towards 6 of 10, half
    // a second gives 0.4, and a `time` of 0.5 stops about there.
    for (float elapsed = 0; oldAmount < newAmount && elapsed < time;) {
        bar->SetFillAmount(Lerp(initial, newAmount / maxCount, std::min(elapsed, 1.0f)));
        elapsed += FrameTime::Current().Delta;
        if (bar->FillAmount() == 1)
            break;
        co_await NextFrame{};
        if (!bar)
            co_return;
    }
    if (onFinish)
        onFinish();
}

Routine FillCounterFormatTwoNumbersRoutine(Ref<Label> text, std::string format, float startNumber, float endNumber,
                                           float secondNumber, float time)
{
    if (!text)
        co_return;
    const auto show = [&](float count) { text->SetText(Format(format, count, secondNumber)); };
    show(startNumber == endNumber ? startNumber : std::min(startNumber, secondNumber));
    if (startNumber > secondNumber)
        co_return;

    // With start 2, end 5, limit 4 and time 3, it shows 2 and 3 at once, then 4 after a second,
    // and stops a second later. The divisor is positive, since the loop runs only when start is
    // below end.
    for (float count = startNumber; text && count < endNumber;) {
        count += 1;
        show(std::min(count, secondNumber));
        if (count > secondNumber)
            break;
        co_await Seconds{time / (endNumber - startNumber)};
    }
}

} // namespace Brevanto::Utilities
