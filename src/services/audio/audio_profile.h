// The authored description of a piece of music or a sound effect.

#pragma once

#include "platform/sound_source.h"

#include <cstdint>

namespace Brevanto::Audio {

struct AudioProfile {
    /// The profile's key; a random one unless it is authored.
    int32_t ID = NewID();
    Platform::SoundClip Clip;
    bool Loop = false;
    /// With `Loop`, how many times the clip is played; below 0, without end.
    int32_t LoopCount = -1;
    bool FadeIn = false;
    float FadeInTime = 0.5f;
    bool FadeOut = false;
    float FadeOutTime = 0.5f;
    int32_t Priority = 128;
    float Volume = 1;
    float Pitch = 1;

    bool UseHighPassFilter = false;
    int32_t HighCutoffFrequency = 5000;
    int32_t HighPassResonanceQ = 1;

    bool UseLowPassFilter = false;
    int32_t LowCutoffFrequency = 5000;
    int32_t LowPassResonanceQ = 1;

    bool UseEchoFilter = false;
    /// Milliseconds.
    float EchoDelay = 500;
    float EchoDecayRatio = 0.5f;
    float EchoDryMix = 1;
    float EchoWetMix = 1;

    bool UseChorusFilter = false;
    float ChorusDryMix = 0.5f;
    float ChorusWetMix1 = 0.5f;
    float ChorusWetMix2 = 0.5f;
    float ChorusWetMix3 = 0.5f;
    /// Milliseconds.
    float ChorusDelay = 40;
    float ChorusRate = 0.8f;
    float ChorusDepth = 0.03f;

    bool HasCountedLoop() const { return Loop && LoopCount >= 0; }
    /// The clip's, in seconds; 0 with no clip.
    float ClipLength() const;

    /// Sets the source, and whichever filters its object has.
    void ApplyTo(Platform::SoundSource& source) const;

    void Describe(Fields& fields);

private:
    static int32_t NewID();
};

} // namespace Brevanto::Audio
