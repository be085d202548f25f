// Sound output. With no sound device everything here works and nothing is heard.

#pragma once

#include "engine/core/service.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace Platform {

/// A recording, by its name in the share folder's `sounds/`. An empty name is no clip.
struct SoundClip {
    std::string Name;

    std::filesystem::path File() const;
    bool operator==(const SoundClip&) const = default;
};

/// A high-pass or a low-pass filter.
struct PassFilter {
    float CutoffHertz = 5000;
    float ResonanceQ = 1;
};

struct EchoFilter {
    float DelayMilliseconds = 500;
    /// The level of each echo against the one before it.
    float DecayRatio = 0.5f;
    float DryMix = 1;
    float WetMix = 1;
};

struct ChorusFilter {
    float DryMix = 0.5f;
    float WetMix1 = 0.5f;
    float WetMix2 = 0.5f;
    float WetMix3 = 0.5f;
    float DelayMilliseconds = 40;
    float RateHertz = 0.8f;
    float Depth = 0.03f;
};

struct VoiceSettings {
    float Volume = 1;
    /// Speed of play: 2 is an octave higher and half as long.
    float Pitch = 1;
    bool Loop = false;
    /// When there are more voices than the device can mix, those with the lowest numbers are heard.
    int Priority = 128;
    std::optional<PassFilter> HighPass;
    std::optional<PassFilter> LowPass;
    std::optional<EchoFilter> Echo;
    std::optional<ChorusFilter> Chorus;
};

/// One playing of a clip. Destroying it stops the sound.
class Voice {
public:
    virtual ~Voice() = default;

    virtual void Configure(const VoiceSettings& settings) = 0;
    /// A paused voice keeps its place.
    virtual void SetPaused(bool paused) = 0;
    /// True once a clip that does not loop has played to its end.
    virtual bool HasEnded() const = 0;
};

class Sound : public Service<Sound> {
public:
    /// In seconds. Throws `ContentError` for a clip that cannot be read.
    virtual float LengthOf(const SoundClip& clip) = 0;

    /// Starts at once and never waits for the device. The voice must not outlive this service.
    virtual std::unique_ptr<Voice> Play(const SoundClip& clip, const VoiceSettings& settings) = 0;
};

} // namespace Platform
