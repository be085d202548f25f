// Translates filter settings to the nearest that OpenAL offers.
//
// Its pass filters are shelves with fixed corners, so a cutoff decides how deep the shelf is: as deep as a resonant
// filter with that cutoff would be an octave beyond the corner.

#include "platform/common/voice_filters.h"

#include <algorithm>
#include <cmath>

namespace Platform {
namespace {

constexpr float LowShelfHertz = 125;
constexpr float HighShelfHertz = 10'000;

float Unit(float value)
{
    return std::clamp(value, 0.f, 1.f);
}

/// A second-order filter's gain at `ratio` times its cutoff, counted towards the side that it cuts.
float GainBeyondCutoff(float ratio, float resonance)
{
    return Unit(1 / std::hypot(1 - ratio * ratio, ratio / std::max(resonance, 0.1f)));
}

float BassGain(const std::optional<PassFilter>& highPass)
{
    return highPass ? GainBeyondCutoff(highPass->CutoffHertz / LowShelfHertz, highPass->ResonanceQ) : 1;
}

float TrebleGain(const std::optional<PassFilter>& lowPass)
{
    return lowPass ? GainBeyondCutoff(HighShelfHertz / std::max(lowPass->CutoffHertz, 1.f), lowPass->ResonanceQ) : 1;
}

} // namespace

VoiceFilters::VoiceFilters()
{
    alGenFilters(1, &Filter_);
    alFilteri(Filter_, AL_FILTER_TYPE, AL_FILTER_BANDPASS);
    alGenEffects(1, &Effect_);
}

VoiceFilters::~VoiceFilters()
{
    for (const Send& send : {Echo_, Chorus_}) {
        if (send.Slot != AL_EFFECTSLOT_NULL)
            alDeleteAuxiliaryEffectSlots(1, &send.Slot);
    }
    alDeleteEffects(1, &Effect_);
    alDeleteFilters(1, &Filter_);
}

void VoiceFilters::Apply(ALuint source, const VoiceSettings& settings)
{
    const auto& echo = settings.Echo;
    const auto& chorus = settings.Chorus;

    alFilterf(Filter_, AL_BANDPASS_GAINLF, BassGain(settings.HighPass));
    alFilterf(Filter_, AL_BANDPASS_GAINHF, TrebleGain(settings.LowPass));
    alFilterf(Filter_, AL_BANDPASS_GAIN, Unit((echo ? echo->DryMix : 1) * (chorus ? chorus->DryMix : 1)));
    alSourcei(source, AL_DIRECT_FILTER, static_cast<ALint>(Filter_));

    if (echo)
        DescribeEcho(*echo);
    Connect(source, Echo_, echo ? echo->WetMix : 0);

    if (chorus)
        DescribeChorus(*chorus);
    Connect(source, Chorus_, chorus ? (chorus->WetMix1 + chorus->WetMix2 + chorus->WetMix3) / 3 : 0);
}

void VoiceFilters::DescribeEcho(const EchoFilter& echo)
{
    // The effect has two taps in a row and feeds the second back, so it repeats after the sum of their delays.
    const float seconds = std::max(echo.DelayMilliseconds / 1000, 0.f);
    const float firstTap = std::min(seconds, AL_ECHO_MAX_DELAY);
    alEffecti(Effect_, AL_EFFECT_TYPE, AL_EFFECT_ECHO);
    alEffectf(Effect_, AL_ECHO_DELAY, firstTap);
    alEffectf(Effect_, AL_ECHO_LRDELAY, std::min(seconds - firstTap, AL_ECHO_MAX_LRDELAY));
    alEffectf(Effect_, AL_ECHO_FEEDBACK, Unit(echo.DecayRatio));
}

void VoiceFilters::DescribeChorus(const ChorusFilter& chorus)
{
    alEffecti(Effect_, AL_EFFECT_TYPE, AL_EFFECT_CHORUS);
    alEffectf(Effect_, AL_CHORUS_DELAY, std::clamp(chorus.DelayMilliseconds / 1000, 0.f, AL_CHORUS_MAX_DELAY));
    alEffectf(Effect_, AL_CHORUS_RATE, std::clamp(chorus.RateHertz, 0.f, AL_CHORUS_MAX_RATE));
    alEffectf(Effect_, AL_CHORUS_DEPTH, Unit(chorus.Depth));
}

void VoiceFilters::Connect(ALuint source, Send& send, float mix)
{
    const bool heard = mix > 0;
    if (heard) {
        if (send.Slot == AL_EFFECTSLOT_NULL)
            alGenAuxiliaryEffectSlots(1, &send.Slot);
        alAuxiliaryEffectSloti(send.Slot, AL_EFFECTSLOT_EFFECT, static_cast<ALint>(Effect_));
        alFilterf(Filter_, AL_BANDPASS_GAIN, Unit(mix));
    }
    const ALint slot = heard ? static_cast<ALint>(send.Slot) : AL_EFFECTSLOT_NULL;
    alSource3i(source, AL_AUXILIARY_SEND_FILTER, slot, send.Number, static_cast<ALint>(Filter_));
}

} // namespace Platform
