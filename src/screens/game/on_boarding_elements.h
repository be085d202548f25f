// The tutorial's pointer: a pulsing arrow, and a badge with the number of the step.

#pragma once

#include "engine/render/label.h"
#include "foundation/essentials/animation_helper.h"

#include <functional>

namespace Brevanto::Sudoku::UI {

/// The arrow and the badge share a parent. The arrow points right when it is not turned. Of both helpers, clip 0 shows
/// and clip 1 hides.
class OnBoardingElements final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Points up at a spot of the screen, given in pixels.
    void PositionElements(Vec2 target, int badgeNumber);
    /// Points down at an object of the interface.
    void RepositionElements(const SceneObject* target, int badgeNumber);
    /// `onFinish` is not called once this is destroyed.
    void HideElements(std::function<void()> onFinish);
    void AnimateElementsIntro();

private:
    void OnCreated() override { SetActive(Badge_, UseBadge_); }

    void PointFrom(Vec2 arrow, float degrees, Vec2 badge, int badgeNumber);
    void PlayHideClips();
    Routine ArrowAnimationRoutine(float delay);

    /// From the target to the arrow, and from there to the badge, in canvas units.
    float PositionOffset_ = 100;
    Ref<SceneObject> Arrow_;
    Ref<Quorrel::AnimationHelper> ArrowAnimation_;
    bool UseBadge_ = false;
    Ref<SceneObject> Badge_;
    Ref<Quorrel::AnimationHelper> BadgeAnimation_;
    Ref<Label> BadgeNumber_;

    RoutineHandle ArrowHandle_;
};

} // namespace Brevanto::Sudoku::UI
