// Starting, fading and stopping of sounds. Whatever is pending for a source runs on that source.

#include "services/audio/audio_manager.h"

#include "engine/core/log.h"
#include "model/settings/settings_data.h"
#include "services/store_link.h"

namespace Brevanto::Audio {
namespace {

using Platform::SoundSource;
using Sudoku::StoreLink;

/// Calls off the source's fades, its counted loop and its return to the pool.
void CancelPending(SoundSource& source)
{
    KillTweens(source);
    source.StopAllRoutines();
}

void RaiseVolume(SoundSource& source, const AudioProfile& profile, float from, float to)
{
    // With a fade from 0 to 0.8 the source starts silent and climbs; without one it is at 0.8 at
    // once.
    source.SetVolume(profile.FadeIn ? from : to);
    if (profile.FadeIn)
        TweenVolume(source, to, profile.FadeInTime);
}

/// Answers the fade, if the profile has one.
Tween Silence(SoundSource& source, const AudioProfile& profile, std::function<void()> then)
{
    // A fade-in still running would pull the volume up against this one.
    KillTweens(source);
    if (profile.FadeOut)
        return TweenVolume(source, 0, profile.FadeOutTime).OnComplete(std::move(then));
    source.SetVolume(0);
    // Without a fade, `then` has already run when this function returns, so callers must expect
    // its effects within the call.
    then();
    return {};
}

/// Each repetition is at full volume, whatever the profile's.
Routine CountedLoop(SoundSource& source, Asset<AudioProfile> profile)
{
    // With a LoopCount of 3 and a clip of 2 seconds, plays begin at 0, 2 and 4 seconds and the
    // silencing at 6. The routine holds its own handle to the profile, since the caller's may be
    // gone after the first wait.
    for (int played = 0; played < profile->LoopCount; ++played) {
        RaiseVolume(source, *profile, 0, 1);
        source.Play();
        co_await Seconds{profile->ClipLength()};
    }
    Silence(source, *profile, [&source] { source.Stop(); });
}

/// Plays the profile on the source, fading in from the volume `from`.
void Start(SoundSource& source, const Asset<AudioProfile>& profile, float from, const std::function<void()>& play)
{
    // This must come first: it stops all of the source's routines, and would stop a counted loop
    // started before it.
    CancelPending(source);
    profile->ApplyTo(source);
    source.SetEnabled(true);
    // A counted loop does its own playing, so `from` and `play` matter only on the other path.
    // There RaiseVolume has to follow ApplyTo, which sets the profile's full volume.
    if (profile->HasCountedLoop()) {
        source.StartRoutine(CountedLoop(source, profile));
    } else {
        RaiseVolume(source, *profile, from, profile->Volume);
        play();
    }
}

} // namespace

REGISTER_COMPONENT(AudioManager);

void AudioManager::Describe(Fields& fields)
{
    fields("_AudioSourceTemplate", AudioSourceTemplate_)("_SFXSourcePoolSize", SFXSourcePoolSize_);
    fields("_SFXProfiles", SFXProfiles_)("_MusicProfiles", MusicProfiles_);
    fields("_MusicProfilesDict", MusicProfilesDict_)("_AudioProfilesDict", AudioProfilesDict_);
}

void AudioManager::Initialize()
{
    Pool_ = AudioSourcePool(AudioSourceTemplate_, SFXSourcePoolSize_, Object());
    // Sources are filed under the profile's ID, not its name, because PlayMusic and StopMusic look
    // them up by key.
    for (const auto& [name, profile] : MusicProfiles_) {
        SoundSource& source = AudioSourceTemplate_.Instantiate<SoundSource>(&Object());
        source.SetEnabled(false);
        MusicSources_.Add(MusicKeysEnum{profile->ID}, {.Source = source});
    }
    IsInit_ = true;
}

template <typename Key>
Asset<AudioProfile> AudioManager::FindProfile(Key key) const
{
    if (const Asset<AudioProfile>* profile = AudioProfilesDict_.Find(static_cast<int32_t>(key)))
        return *profile;
    LogWarning("[SoundManager] Sound " + NameOf(key) + " not found!");
    return nullptr;
}

bool AudioManager::CanPlaySFX() const
{
    return IsInit_ && StoreLink::IsOffered() && StoreLink::Current().Settings().SFXToggle;
}

void AudioManager::PlaySFX(SFXKeysEnum key)
{
    if (key != SFXKeysEnum::None && CanPlaySFX())
        PlaySFX(FindProfile(key));
}

void AudioManager::PlaySFX(const Asset<AudioProfile>& profile)
{
    if (!profile || !CanPlaySFX())
        return;
    SoundSource& source = *Pool_.GetObject(false);
    PlayingEffects_.emplace_back(source);
    Start(source, profile, 0, [&] { profile->Loop ? source.Play() : source.PlayOneShot(profile->Clip); });

    // This routine is started after Start, which would have stopped it. An effect without a loop
    // counts as one play, and a loop of 3 with a clip of 2 seconds returns after 6. A negative
    // LoopCount sets no return, so the source stays out until StopSFX.
    if (const int plays = profile->Loop ? profile->LoopCount : 1; plays >= 0)
        source.StartRoutine(ReturnToPoolAfter(source, profile->ClipLength() * static_cast<float>(plays)));
}

void AudioManager::StopSFX(SFXKeysEnum key)
{
    const Asset<AudioProfile> profile = key != SFXKeysEnum::None && IsInit_ ? FindProfile(key) : nullptr;
    if (!profile)
        return;
    // Walks a copy, since ReturnToPool erases from PlayingEffects_ and a profile without a
    // fade-out gets there inside this loop.
    for (const Ref<SoundSource>& source : std::vector(PlayingEffects_)) {
        if (source->Clip() == profile->Clip && source->IsPlaying()) {
            // This also calls off the timed return, which could cut the fade short.
            CancelPending(*source);
            Silence(*source, *profile, [this, source] { ReturnToPool(*source); });
        }
    }
}

Routine AudioManager::ReturnToPoolAfter(SoundSource& source, float seconds)
{
    co_await Seconds{seconds};
    ReturnToPool(source);
}

void AudioManager::ReturnToPool(SoundSource& source)
{
    CancelPending(source);
    Pool_.ReturnObjectToPool(source.Object());
    std::erase(PlayingEffects_, Ref(source));
}

void AudioManager::PlayMusic(MusicKeysEnum key)
{
    if (!IsInit_)
        return;
    // Set before the music switch is checked, so that PlayLastMusic can start this piece once
    // music is allowed again.
    LastMusicPlaying_ = key;
    if (key == MusicKeysEnum::None || !StoreLink::IsOffered() || !StoreLink::Current().Settings().MusicToggle)
        return;

    const MusicSource& music = MusicSources_.At(key);
    if (!music.Source || (music.Source->IsPlaying() && !music.FadeOut.IsPlaying()))
        return;
    const Asset<AudioProfile> profile = FindProfile(key);
    if (!profile)
        return;

    // A piece that was fading out swells again from where it is.
    SoundSource& source = *music.Source;
    const bool sounding = source.IsPlaying();
    // The volume is read before Start overwrites it: with a fade-in, a piece caught at 0.3 climbs
    // from 0.3, not from 0.
    Start(source, profile, sounding ? source.Volume() : 0, [&] {
        if (!sounding)
            source.Play();
    });

    // The others are stopped only after the new piece has begun, so their fade-outs overlap its
    // start.
    for (const auto& [other, unused] : MusicSources_) {
        if (other != key)
            StopMusic(other);
    }
}

void AudioManager::StopMusic(MusicKeysEnum key)
{
    const Asset<AudioProfile> profile = key != MusicKeysEnum::None && IsInit_ ? FindProfile(key) : nullptr;
    if (!profile)
        return;
    MusicSource& music = MusicSources_.At(key);
    if (!music.Source || !music.Source->IsPlaying() || music.FadeOut.IsPlaying())
        return;

    SoundSource& source = *music.Source;
    CancelPending(source);
    // The tween is kept so that PlayMusic can tell a piece that is fading out from one that is
    // simply playing.
    music.FadeOut = Silence(source, *profile, [&source] {
        source.Pause();
        source.SetEnabled(false);
    });
}

void AudioManager::StopAllMusic()
{
    for (const MusicKeysEnum key : EnumValues<MusicKeysEnum>()) {
        // Keys without a profile are passed over here, as FindProfile would log a warning for
        // each.
        if (AudioProfilesDict_.ContainsKey(static_cast<int32_t>(key)))
            StopMusic(key);
    }
}

void AudioManager::PlayLastMusic()
{
    PlayMusic(LastMusicPlaying_);
}

} // namespace Brevanto::Audio
