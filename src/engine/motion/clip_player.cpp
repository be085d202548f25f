/*
 * Keeps clips by name and gives the chosen one to a single playback, so starting a clip ends the
 * one before. A start poses the object at time 0, and late frames then advance the playback for as
 * long as it moves. Disabling the component stops it.
 */
#include "engine/motion/clip_player.h"

#include "engine/scene/frame_time.h"

inline namespace Engine {

REGISTER_COMPONENT(ClipPlayer);

void ClipPlayer::Describe(Fields& fields)
{
    // A copy of a live player also carries the names that clips were added under.
    if (!fields.IsAuthored()) {
        fields("Clips", Clips_)("DefaultClip", DefaultClip_)("AutoPlay", AutoPlay_);
        return;
    }
    std::vector<Asset<Clip>> clips;
    fields("Clips", clips)("DefaultClip", DefaultClip_)("AutoPlay", AutoPlay_);
    // The default goes in last, so it can be played by name too and replaces a listed clip of the
    // same name.
    clips.push_back(DefaultClip_);
    for (const Asset<Clip>& clip : clips) {
        if (clip)
            AddClip(clip, clip->Name);
    }
}

void ClipPlayer::AddClip(Asset<Clip> clip, std::string name)
{
    if (clip)
        Clips_[std::move(name)] = std::move(clip);
}

const Clip* ClipPlayer::FindClip(std::string_view name) const
{
    const auto found = Clips_.find(name);
    return found == Clips_.end() ? nullptr : found->second.get();
}

int ClipPlayer::ClipCount() const
{
    return static_cast<int>(Clips_.size());
}

void ClipPlayer::SetDefaultClip(Asset<Clip> clip)
{
    DefaultClip_ = std::move(clip);
}

bool ClipPlayer::Play()
{
    return Start(DefaultClip_, 0);
}

bool ClipPlayer::Play(std::string_view name)
{
    return CrossFade(name, 0);
}

bool ClipPlayer::CrossFade(std::string_view name, float seconds)
{
    const auto found = Clips_.find(name);
    // An unknown name or a null clip answers false before the playback is touched, so the present
    // clip plays on.
    return found != Clips_.end() && Start(found->second, seconds);
}

bool ClipPlayer::Start(const Asset<Clip>& clip, float fade)
{
    if (!clip)
        return false;
    Playback_.Start(clip, Object(), fade);
    // Poses without raising events: those at time 0 wait for the first Advance. With a fade this
    // still shows the old pose, apart from Active.
    Playback_.Hold(0, 0);
    return true;
}

void ClipPlayer::Stop()
{
    Playback_.Stop();
}

bool ClipPlayer::IsPlaying() const
{
    return Playback_.IsMoving();
}

void ClipPlayer::OnEnabled()
{
    if (AutoPlay_)
        Play();
}

void ClipPlayer::OnDisabled()
{
    Stop();
}

void ClipPlayer::OnLateFrame()
{
    if (IsPlaying())
        Playback_.Advance(FrameTime::Current().Delta);
}

} // namespace Engine
