// A source's voices, kept in step with its settings and its life cycle.

#include "platform/sound_source.h"

#include "engine/runtime.h"

#include <algorithm>

namespace Platform {
namespace {

// A missing component and one that yields no value look the same to the voice: no filter.
template <typename Filter>
auto SettingsOf(const SceneObject& object)
{
    const Filter* filter = object.Get<Filter>();
    return filter ? filter->Get() : std::nullopt;
}

} // namespace

REGISTER_COMPONENT(SoundSource);
REGISTER_COMPONENT(SoundHighPass);
REGISTER_COMPONENT(SoundLowPass);
REGISTER_COMPONENT(SoundEcho);
REGISTER_COMPONENT(SoundChorus);

void SoundSource::Describe(Fields& fields)
{
    fields("Clip", Clip_)("Loop", Settings_.Loop)("Priority", Settings_.Priority);
    fields("Volume", Settings_.Volume)("Pitch", Settings_.Pitch);
}

void SoundSource::SetClip(SoundClip clip)
{
    // The voice still plays the old clip, so it is stopped. Setting the same clip again leaves it
    // playing.
    if (clip != Clip_)
        Voice_.reset();
    Clip_ = std::move(clip);
}

void SoundSource::SetLoop(bool loop)
{
    Settings_.Loop = loop;
    Refresh();
}

void SoundSource::SetPriority(int priority)
{
    Settings_.Priority = priority;
    Refresh();
}

void SoundSource::SetVolume(float volume)
{
    // Out-of-range volumes are clamped, so 1.5 is kept as 1.
    Settings_.Volume = std::clamp(volume, 0.f, 1.f);
    Refresh();
}

void SoundSource::SetPitch(float pitch)
{
    Settings_.Pitch = pitch;
    Refresh();
}

void SoundSource::Play()
{
    if (!IsRunning() || Clip_.Name.empty())
        return;
    // Only a paused voice that has not ended is kept, to go on from its place. Otherwise the clip
    // starts from the beginning, even if it is already playing.
    if (!Paused_ || !Voice_ || Voice_->HasEnded())
        Voice_ = Sound::Current().Play(Clip_, FilteredSettings(Settings_.Loop));
    Paused_ = false;
    // Resumes a kept voice, and holds a new one if the app itself is paused.
    Refresh();
}

void SoundSource::PlayOneShot(const SoundClip& clip)
{
    if (!IsRunning() || clip.Name.empty())
        return;
    // Ended one-shots stay in the list until the next one starts or the list is cleared.
    std::erase_if(OneShots_, [](const auto& voice) { return voice->HasEnded(); });
    OneShots_.push_back(Sound::Current().Play(clip, FilteredSettings(false)));
}

void SoundSource::Pause()
{
    Paused_ = true;
    // One-shots are dropped for good, while `Voice_` keeps its place for the next `Play`.
    OneShots_.clear();
    Refresh();
}

void SoundSource::Stop()
{
    Voice_.reset();
    OneShots_.clear();
    Paused_ = false;
}

bool SoundSource::IsPlaying() const
{
    const auto sounds = [](const auto& voice) { return voice && !voice->HasEnded(); };
    // Looks at the source's own pause only, so a voice held by the app's pause still counts as
    // playing.
    return (!Paused_ && sounds(Voice_)) || std::ranges::any_of(OneShots_, sounds);
}

void SoundSource::Refresh()
{
    if (Voice_) {
        Voice_->Configure(FilteredSettings(Settings_.Loop));
        // The voice is held while either the source or the app is paused, so ending one pause does
        // not override the other.
        Voice_->SetPaused(Paused_ || Runtime::Current().IsPaused());
    }
    for (const auto& voice : OneShots_)
        voice->Configure(FilteredSettings(false));
}

void SoundSource::OnDisabled()
{
    // A paused voice outlives disabling, so a later `Play` can resume it.
    if (!Paused_)
        Voice_.reset();
    OneShots_.clear();
}

VoiceSettings SoundSource::FilteredSettings(bool loop) const
{
    // Filters are read from the object's components each time, so a changed one reaches live
    // voices at the next `Refresh`.
    VoiceSettings settings = Settings_;
    settings.Loop = loop;
    settings.HighPass = SettingsOf<SoundHighPass>(Object());
    settings.LowPass = SettingsOf<SoundLowPass>(Object());
    settings.Echo = SettingsOf<SoundEcho>(Object());
    settings.Chorus = SettingsOf<SoundChorus>(Object());
    return settings;
}

// Goes through `SetVolume`, so each step is clamped and passed on to the live voices.
Tween TweenVolume(SoundSource& source, float end, float seconds)
{
    const auto get = [&source] { return source.Volume(); };
    const auto set = [&source](float volume) { source.SetVolume(volume); };
    return TweenValue(source, get, set, end, seconds);
}

void Visit(Fields& fields, SoundClip& clip)
{
    fields.Scalar(clip.Name);
    // Only authored data is checked against the disk; an empty name means no clip and passes.
    if (fields.IsAuthored() && !clip.Name.empty() && !std::filesystem::exists(clip.File()))
        fields.Fail("unknown sound \"" + clip.Name + "\"");
}

} // namespace Platform
