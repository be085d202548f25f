// A profile's fields, and their way onto a source.

#include "services/audio/audio_profile.h"

#include "engine/core/random.h"

namespace Brevanto::Audio {
namespace {

template <typename Filter, typename Settings>
void SetFilter(SceneObject& object, bool use, const Settings& settings)
{
    // An object without this filter is passed over. A filter that the profile does not use is
    // cleared, not left alone, since a reused source may still carry the settings of an earlier
    // profile.
    if (Filter* filter = object.Get<Filter>())
        filter->Set(use ? std::optional(settings) : std::nullopt);
}

Platform::PassFilter Pass(int32_t cutoff, int32_t resonance)
{
    return {static_cast<float>(cutoff), static_cast<float>(resonance)};
}

} // namespace

int32_t AudioProfile::NewID()
{
    // The cast wraps modulo 2 to the power of 32, so an ID may be negative: 4294967295 becomes -1.
    return static_cast<int32_t>(Chance::Current().Next());
}

float AudioProfile::ClipLength() const
{
    // A profile without a clip has length 0, and the waits computed from it are then 0 seconds
    // long.
    return Clip.Name.empty() ? 0 : Platform::Sound::Current().LengthOf(Clip);
}

void AudioProfile::ApplyTo(Platform::SoundSource& source) const
{
    using namespace Platform;

    source.SetClip(Clip);
    // The source loops by itself only when repetitions are not counted. For a counted loop the
    // audio manager starts each play, and a looping source would run on past the last one.
    source.SetLoop(Loop && !HasCountedLoop());
    source.SetPriority(Priority);
    // When a sound fades in, the audio manager replaces this with the fade's first volume.
    source.SetVolume(Volume);
    source.SetPitch(Pitch);

    SceneObject& object = source.Object();
    SetFilter<SoundHighPass>(object, UseHighPassFilter, Pass(HighCutoffFrequency, HighPassResonanceQ));
    SetFilter<SoundLowPass>(object, UseLowPassFilter, Pass(LowCutoffFrequency, LowPassResonanceQ));
    // The values are matched by position, so their order must follow the members of the filter
    // struct.
    SetFilter<SoundEcho>(object, UseEchoFilter, EchoFilter{EchoDelay, EchoDecayRatio, EchoDryMix, EchoWetMix});
    SetFilter<SoundChorus>(
        object, UseChorusFilter,
        ChorusFilter{ChorusDryMix, ChorusWetMix1, ChorusWetMix2, ChorusWetMix3, ChorusDelay, ChorusRate, ChorusDepth});
}

void AudioProfile::Describe(Fields& fields)
{
    fields("ID", ID)("Clip", Clip)("Loop", Loop)("LoopCount", LoopCount);
    fields("FadeIn", FadeIn)("FadeInTime", FadeInTime)("FadeOut", FadeOut)("FadeOutTime", FadeOutTime);
    fields("Priority", Priority)("Volume", Volume)("Pitch", Pitch);
    fields("UseHighPassFilter", UseHighPassFilter)("HighCutoffFrequency", HighCutoffFrequency);
    fields("HighPassResonanceQ", HighPassResonanceQ);
    fields("UseLowPassFilter", UseLowPassFilter)("LowCutoffFrequency", LowCutoffFrequency);
    fields("LowPassResonanceQ", LowPassResonanceQ);
    fields("UseEchoFilter", UseEchoFilter)("EchoDelay", EchoDelay)("EchoDecayRatio", EchoDecayRatio);
    fields("EchoDryMix", EchoDryMix)("EchoWetMix", EchoWetMix);
    fields("UseChorusFilter", UseChorusFilter)("ChorusDryMix", ChorusDryMix)("ChorusWetMix1", ChorusWetMix1);
    fields("ChorusWetMix2", ChorusWetMix2)("ChorusWetMix3", ChorusWetMix3)("ChorusDelay", ChorusDelay);
    fields("ChorusRate", ChorusRate)("ChorusDepth", ChorusDepth);
}

} // namespace Brevanto::Audio
