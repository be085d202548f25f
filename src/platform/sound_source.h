// The scene component that plays a clip, and the filter components that may sit beside it.

#pragma once

#include "engine/motion/tween.h"
#include "engine/scene/scene_object.h"
#include "platform/sound.h"

#include <memory>
#include <vector>

namespace Platform {

/// Plays only while it is running, and its clip waits while the app is paused. Disabling it stops what it plays, but
/// a paused clip keeps its place. Authored: `Clip`, `Loop`, `Priority`, `Volume`, `Pitch`.
class SoundSource final : public Component {
public:
    void Describe(Fields& fields) override;

    const SoundClip& Clip() const { return Clip_; }
    /// Another clip stops the one that is playing or paused.
    void SetClip(SoundClip clip);
    void SetLoop(bool loop);
    void SetPriority(int priority);
    float Volume() const { return Settings_.Volume; }
    void SetVolume(float volume);
    void SetPitch(float pitch);

    /// Resumes a paused clip; otherwise starts it from the beginning.
    void Play();
    /// Plays `clip` once, on top of whatever else the source plays.
    void PlayOneShot(const SoundClip& clip);
    void Pause();
    void Stop();
    bool IsPlaying() const;

    /// Passes the settings, with those of the object's enabled filters, on to what is playing.
    void Refresh();

private:
    void OnDisabled() override;
    void OnDestroyed() override { Stop(); }
    void OnPauseChanged(bool) override { Refresh(); }

    VoiceSettings FilteredSettings(bool loop) const;

    SoundClip Clip_;
    VoiceSettings Settings_;
    std::unique_ptr<Voice> Voice_;
    std::vector<std::unique_ptr<Voice>> OneShots_;
    bool Paused_ = false;
};

Tween TweenVolume(SoundSource& source, float end, float seconds);

/// Acts on the source of its object while it is enabled.
template <typename Settings>
class SoundFilter : public Component {
public:
    /// None while it is disabled.
    std::optional<Settings> Get() const { return IsEnabled() ? std::optional(Settings_) : std::nullopt; }

    /// None disables it.
    void Set(const std::optional<Settings>& settings)
    {
        Settings_ = settings.value_or(Settings_);
        SetEnabled(settings.has_value());
        RefreshSource();
    }

private:
    void OnEnabled() override { RefreshSource(); }
    void OnDisabled() override { RefreshSource(); }

    void RefreshSource()
    {
        if (SoundSource* source = Object().template Get<SoundSource>())
            source->Refresh();
    }

    Settings Settings_;
};

class SoundHighPass final : public SoundFilter<PassFilter> {};
class SoundLowPass final : public SoundFilter<PassFilter> {};
class SoundEcho final : public SoundFilter<EchoFilter> {};
class SoundChorus final : public SoundFilter<ChorusFilter> {};

/// Authored as its name.
void Visit(Fields& fields, SoundClip& clip);

} // namespace Platform
