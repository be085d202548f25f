/*
 * Points an arrow at a target, with a numbered badge beside it if badges are in use. Both ways of
 * placing it work out a position and a turn, then share one step that applies them and starts the
 * intro. The arrow's pulse is an endless routine, so its handle is killed before another starts
 * and before the hide clips play.
 */
#include "screens/game/on_boarding_elements.h"

#include "engine/routines/scheduler.h"
#include "engine/scene/scene_object.h"
#include "foundation/essentials/ui_utils.h"

namespace Brevanto::Sudoku::UI {

REGISTER_COMPONENT(OnBoardingElements);

namespace {

constexpr int ShowClip = 0;
constexpr int HideClip = 1;

} // namespace

void OnBoardingElements::Describe(Fields& fields)
{
    fields("PositionOffset", PositionOffset_)("Arrow", Arrow_)("ArrowAnimation", ArrowAnimation_);
    fields("UseBadge", UseBadge_)("Badge", Badge_)("BadgeAnimation", BadgeAnimation_)("BadgeNumber", BadgeNumber_);
}

void OnBoardingElements::PositionElements(Vec2 target, int badgeNumber)
{
    // The badge must exist even when `UseBadge_` is off, since the target is measured in its
    // parent.
    if (!Arrow_ || !Badge_)
        return;
    const Vec2 spot = Badge_->Parent()->Place().ScreenToLocal(target);
    // With an offset of 100 and a spot at (0, 0), the arrow goes to (0, -100) and the badge to
    // (-200, 200).
    PointFrom(spot - Vec2{0, PositionOffset_}, 90, spot + Vec2{-2, 2} * PositionOffset_, badgeNumber);
}

void OnBoardingElements::RepositionElements(const SceneObject* target, int badgeNumber)
{
    if (!target || !Arrow_ || !Badge_)
        return;
    PlayHideClips();
    // Measured in the arrow's parent, so that it holds whatever the shape of the display.
    const Vec2 above = Quorrel::Utilities::SwitchToRect(*target, *Arrow_->Parent()) + Vec2{0, target->Place().Size().y};
    // With an offset of 100, the badge sits 100 to the left of the arrow and 100 higher.
    PointFrom(above, -90, above + Vec2{-1, 1} * PositionOffset_, badgeNumber);
}

void OnBoardingElements::PointFrom(Vec2 arrow, float degrees, Vec2 badge, int badgeNumber)
{
    Arrow_->Place().SetPosition(arrow);
    Arrow_->Place().SetRotation({0, 0, degrees});
    if (UseBadge_) {
        Badge_->Place().SetPosition(badge);
        if (BadgeNumber_)
            BadgeNumber_->SetText(std::to_string(badgeNumber));
    }
    AnimateElementsIntro();
}

void OnBoardingElements::AnimateElementsIntro()
{
    ArrowHandle_.Kill();
    if (ArrowAnimation_)
        ArrowHandle_ = StartRoutine(ArrowAnimationRoutine(0.5f));
    if (BadgeAnimation_ && UseBadge_)
        BadgeAnimation_->PlayClip(ShowClip);
}

Routine OnBoardingElements::ArrowAnimationRoutine(float delay)
{
    // Never ends by itself. At a delay of 0.5 one show and one hide take a second together.
    for (bool show = true;; show = !show) {
        ArrowAnimation_->PlayClip(show ? ShowClip : HideClip);
        co_await Seconds{delay};
    }
}

void OnBoardingElements::HideElements(std::function<void()> onFinish)
{
    PlayHideClips();
    // The hide clip is already the current one here, so a clip of 0.5 seconds delays the callback
    // by 0.7. Without an arrow animation it waits 0.2.
    if (onFinish)
        CallDelayed(*this, (ArrowAnimation_ ? ArrowAnimation_->GetCurrentClipLength() : 0) + 0.2f, std::move(onFinish));
}

void OnBoardingElements::PlayHideClips()
{
    ArrowHandle_.Kill();
    if (ArrowAnimation_)
        ArrowAnimation_->PlayClip(HideClip);
    if (BadgeAnimation_ && UseBadge_)
        BadgeAnimation_->PlayClip(HideClip);
}

} // namespace Brevanto::Sudoku::UI
