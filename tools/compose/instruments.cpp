// Additive synthesis of one note.

#include "instruments.h"

#include "track.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Compose {
namespace {

/// A dying sine obeys a two-term recurrence, which is many times quicker than `sin` and `exp` for each sample.
void AddPartial(std::vector<float>& sound, const Partial& partial, double hertz)
{
    // After 12 decay times a partial is down to e^-12, about six millionths of its level, so the
    // rest of the sound can skip it.
    constexpr double DecaysToSilence = 12;
    const double turn = 2 * std::numbers::pi * hertz * partial.Ratio / SampleRate;
    const double keep = std::exp(-1 / (partial.Decay * SampleRate));
    // Each sample is 2·keep·cos(turn) times the last one, less keep² times the one before. The
    // loop therefore needs the first two samples exactly: zero, and the sine after one step.
    const double pull = 2 * keep * std::cos(turn);

    double now = 0;
    double next = partial.Level * keep * std::sin(turn);
    const size_t frames = std::min(sound.size(), FramesIn(DecaysToSilence * partial.Decay));
    for (size_t frame = 0; frame < frames; ++frame) {
        sound[frame] += static_cast<float>(now);
        const double after = pull * next - keep * keep * now;
        now = next;
        next = after;
    }
}

template <typename Iterator>
void EaseFromSilence(Iterator sample, size_t frames)
{
    for (size_t frame = 0; frame < frames; ++frame, ++sample) {
        // The curve is flat at both ends, so the ramp adds no corner: a quarter of the way gives
        // 0.16, halfway gives 0.5.
        const float part = static_cast<float>(frame) / static_cast<float>(frames);
        *sample *= part * part * (3 - 2 * part);
    }
}

} // namespace

std::vector<float> Instrument::Play(double hertz, double seconds) const
{
    // A note shorter than its attack is lengthened to it, so the two ramps never overlap.
    std::vector<float> sound(FramesIn(std::max(seconds, AttackSeconds) + ReleaseSeconds));
    for (const Partial& partial : Partials)
        AddPartial(sound, partial, hertz);
    EaseFromSilence(sound.begin(), FramesIn(AttackSeconds));
    // Running backwards from the last sample turns the same rise into a fade-out.
    EaseFromSilence(sound.rbegin(), FramesIn(ReleaseSeconds));
    return sound;
}

} // namespace Compose
