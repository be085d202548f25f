/*
 * Plays one clip of AnimationClips, chosen by Index, through a ClipPlayer that is looked up at
 * creation and added only when a clip is first handed over. ChangeClip and both forms of PlayClip
 * ask CurrentClip first, so a bad Index never reaches the list.
 */
#include "foundation/essentials/animation_helper.h"

#include "engine/core/log.h"
#include "engine/data/strings.h"
#include "engine/scene/scene_object.h"

#include <fmt/format.h>

namespace Quorrel {

REGISTER_COMPONENT(AnimationHelper);

void AnimationHelper::Describe(Fields& fields)
{
    fields("AnimationClips", AnimationClips)("Index", Index);
}

bool AnimationHelper::OnCall(std::string_view name, std::string_view argument)
{
    if (name != "PlayClip")
        return false;
    // An argument that does not parse as a number replays the clip at the current Index.
    PlayClip(ParseNumber<int>(argument).value_or(Index));
    return true;
}

void AnimationHelper::OnCreated()
{
    Animation_ = Object().Get<ClipPlayer>();
}

void AnimationHelper::PlayClip(int index)
{
    // Index is stored before it is checked; if it is out of range, ChangeClip logs a warning and
    // PlayClip returns without touching the player.
    Index = index;
    ChangeClip();
    PlayClip();
}

void AnimationHelper::ChangeClip()
{
    if (!CurrentClip()) {
        LogWarning(fmt::format("AnimationClip index {} in {} not found", Index, Object().Name));
        return;
    }
    const Asset<Clip>& clip = AnimationClips[Index];
    Player().AddClip(clip, clip->Name);
    Player().SetDefaultClip(clip);
}

void AnimationHelper::PlayClip()
{
    const Clip* clip = CurrentClip();
    if (!clip)
        return;
    if (Player().ClipCount() > 1)
        Player().CrossFade(clip->Name);
    Player().Play();
}

float AnimationHelper::GetCurrentClipLength() const
{
    const Clip* held = CurrentClip() && Animation_ ? Animation_->FindClip(CurrentClip()->Name) : nullptr;
    return held ? held->Length : 0;
}

bool AnimationHelper::IsCurrentClipPlaying() const
{
    return CurrentClip() && Animation_ && Animation_->IsPlaying();
}

const Clip* AnimationHelper::CurrentClip() const
{
    // With three clips, 0 to 2 pass, while -1 and 3 give null.
    return Index >= 0 && Index < std::ssize(AnimationClips) ? AnimationClips[Index].get() : nullptr;
}

ClipPlayer& AnimationHelper::Player()
{
    if (!Animation_)
        Animation_ = Object().GetOrAdd<ClipPlayer>();
    return *Animation_;
}

} // namespace Quorrel
