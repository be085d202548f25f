/*
 * Builds one sequence from the listed tween presets when the component is created, then lets named
 * calls control it. Each preset is eased, made relative and repeated as its settings ask before it
 * is placed. The presets are read only at creation, so a later change to the list does not alter
 * the sequence.
 */
#include "foundation/essentials/tween_animator.h"

namespace Quorrel::TweenExt {

REGISTER_COMPONENT(TweenAnimator);

void TweenAnimator::Describe(Fields& fields)
{
    fields("Loops", Loops)("LoopType", LoopType)("AutoStart", AutoStart);
    fields("_TweenList", TweenList_)("_OnStart", OnStart_)("_OnComplete", OnComplete_);
}

bool TweenAnimator::OnCall(std::string_view name, std::string_view)
{
    static constexpr std::pair<std::string_view, void (TweenAnimator::*)()> Controls[] = {
        {"Play", &TweenAnimator::Play},
        {"Pause", &TweenAnimator::Pause},
        {"PlayForward", &TweenAnimator::PlayForward},
        {"PlayBackwards", &TweenAnimator::PlayBackwards},
        {"Restart", &TweenAnimator::Restart},
        {"Rewind", &TweenAnimator::Rewind},
    };
    // The match is exact and case-sensitive; false tells the caller that no control has this name.
    for (const auto& [controlName, control] : Controls) {
        if (controlName == name) {
            (this->*control)();
            return true;
        }
    }
    return false;
}

void TweenAnimator::OnCreated()
{
    Sequence_ = Sequence(*this);
    // Keeps the sequence after it completes, so that `Restart` or `Rewind` still has something to
    // act on.
    Sequence_.SetAutoDispose(false);
    for (const TweenPreset& preset : TweenList_)
        AddToSequence(*preset.Data);
    if (Loops != 0)
        Sequence_.Repeat(Loops, LoopType);

    // One handler serves both events, so the start actions are performed again on a rewind.
    const auto started = [this] { Perform(OnStart_); };
    Sequence_.OnStart(started).OnRewind(started).OnComplete([this] { Perform(OnComplete_); });
    if (!AutoStart)
        Pause();
}

void TweenAnimator::AddToSequence(BaseTweenData& preset)
{
    const Tween tween = preset.GetTween().UseEase(preset.Ease);
    if (preset.IsRelative)
        tween.MakeRelative();
    if (preset.Loops != 0)
        tween.Repeat(preset.Loops, preset.LoopType);

    // Zero counts as an explicit position, so a preset joins or follows the previous tween only
    // when its position is negative.
    if (preset.AtPosition >= 0)
        Sequence_.Insert(preset.AtPosition, tween);
    else if (preset.JoinLastTween)
        Sequence_.Join(tween);
    else
        Sequence_.Append(tween);
}

} // namespace Quorrel::TweenExt
