// The recorded sounds and the mixer, judged by what comes out of OpenAL.

#include "engine/data/content.h"
#include "platform/desktop/desktop_sound.h"
#include "platform/scripted/loopback_sound.h"
#include "support/samples.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Platform {
namespace {

// Renders clips through LoopbackSound into samples and judges these by peak, loudness and bend, so
// no loudspeaker is involved. Hear plays one clip on a fresh mixer, and Between cuts a stretch of
// seconds out of the result for comparison. A voice stops when its handle is destroyed, so the
// tests hold what Play returns while they render. Only the test of DesktopSound waits in real
// time.
constexpr double Silence = 1e-5;

// Each end is cut to a whole frame before the subtraction, so neighbouring stretches meet without
// a gap. The result points into the samples, so a temporary rendering serves only within one
// expression.
std::span<const float> Between(const std::vector<float>& samples, double from, double to)
{
    const auto frame = [](double seconds) { return static_cast<size_t>(seconds * LoopbackSound::SampleRate); };
    return std::span(samples).subspan(frame(from), frame(to) - frame(from));
}

/// The sharpest bend in the wave. A click is a bend far sharper than any in soft music.
float SharpestBend(std::span<const float> samples)
{
    float sharpest = 0;
    // The second difference: 0, 0.1, 0.2 rises evenly and gives 0, while the jump in 0, 0, 0.5
    // gives 0.5. Fewer than three samples give 0.
    for (size_t index = 2; index < samples.size(); ++index)
        sharpest = std::max(sharpest, std::abs(samples[index] - 2 * samples[index - 1] + samples[index - 2]));
    return sharpest;
}

std::vector<float> Hear(const std::string& clip, const VoiceSettings& settings, double seconds)
{
    LoopbackSound sound;
    const auto voice = sound.Play({clip}, settings);
    return sound.Render(seconds);
}

TEST(Sound, MusicLoopsWithoutASeamAndLeavesHeadroom)
{
    for (const std::string piece : {"home", "game", "victory"}) {
        SCOPED_TRACE(piece);
        const double length = LoopbackSound().LengthOf({piece});
        // The extra second takes in the seam and the start of the second pass.
        const std::vector<float> heard = Hear(piece, {.Loop = true}, length + 1);

        EXPECT_LT(Peak(heard), 0.41f);
        EXPECT_LT(SharpestBend(Between(heard, length - 0.001, length + 0.001)), 0.001f);
        // The piece must still sound just before its end, or a fade to silence would pass for a
        // smooth seam.
        EXPECT_GT(Loudness(Between(heard, length - 0.1, length)), 0.005);
        EXPECT_NEAR(Loudness(Between(heard, length + 0.1, length + 1)), Loudness(Between(heard, 0.1, 1)), 1e-3);
    }
}

TEST(Sound, MusicWithEveryEffectAtOnceStaysClearOfFullScale)
{
    for (const std::string piece : {"home", "game", "victory"}) {
        SCOPED_TRACE(piece);
        LoopbackSound sound;
        std::vector<std::unique_ptr<Voice>> voices;
        // Alone, a piece may peak near 0.41 and each of the three effects near 0.25, which could
        // add up to 1.16, so the sum itself is measured.
        voices.push_back(sound.Play({piece}, {.Loop = true}));
        for (const std::string effect : {"click", "positive", "negative"})
            voices.push_back(sound.Play({effect}, {}));
        EXPECT_LT(Peak(sound.Render(1)), 0.9f);
    }
}

TEST(Sound, EffectsPlayOnceAndEndInSilence)
{
    for (const std::string effect : {"click", "positive", "negative"}) {
        SCOPED_TRACE(effect);
        LoopbackSound sound;
        const double length = sound.LengthOf({effect});
        const auto voice = sound.Play({effect}, {});
        EXPECT_FALSE(voice->HasEnded());

        const std::vector<float> heard = sound.Render(length + 0.3);
        EXPECT_THAT(Peak(heard), testing::AllOf(testing::Gt(0.1f), testing::Lt(0.25f)));
        // Begins 2 ms before the end, as a clip still sounding there would be cut off with a
        // click.
        EXPECT_LT(Peak(Between(heard, length - 0.002, length + 0.25)), 0.001f);
        EXPECT_TRUE(voice->HasEnded());
    }
}

TEST(Sound, APausedVoiceResumesWhereItWasAndADestroyedOneStops)
{
    const std::vector<float> unbroken = Hear("home", {}, 3);

    LoopbackSound sound;
    auto voice = sound.Play({"home"}, {});
    sound.Render(2);
    voice->SetPaused(true);
    EXPECT_LT(Loudness(sound.Render(0.5)), Silence);
    voice->SetPaused(false);
    // Two seconds had played before the pause, so 0.1 to 1 after it must match 2.1 to 3 of the
    // unbroken run.
    EXPECT_LT(LargestDifference(Between(sound.Render(1), 0.1, 1), Between(unbroken, 2.1, 3)), 0.005f);

    voice.reset();
    EXPECT_LT(Loudness(sound.Render(0.5)), Silence);
}

TEST(Sound, VolumePitchAndEachFilterAct)
{
    const std::vector<float> plain = Hear("negative", {}, 1);
    const auto level = [&](const VoiceSettings& settings) {
        return Loudness(Hear("negative", settings, 1)) / Loudness(plain);
    };
    EXPECT_NEAR(level({.Volume = 0.5f}), 0.5, 0.01);
    // At double pitch the clip takes half the time, so it is over by 0.21 seconds, where the plain
    // one still sounds.
    EXPECT_LT(Loudness(Between(Hear("negative", {.Pitch = 2}, 1), 0.21, 0.3)), Silence);
    EXPECT_GT(Loudness(Between(plain, 0.21, 0.3)), 100 * Silence);

    EXPECT_LT(level({.HighPass = PassFilter{}}), 0.2);
    EXPECT_GT(level({.LowPass = PassFilter{}}), 0.9);
    EXPECT_LT(Loudness(Hear("click", {.LowPass = PassFilter{500}}, 0.1)), 0.7 * Loudness(Hear("click", {}, 0.1)));

    // The plain clip has ended by then, so whatever the next line hears is the echo.
    EXPECT_LT(Loudness(Between(plain, 0.5, 1)), Silence);
    EXPECT_GT(Loudness(Between(Hear("negative", {.Echo = EchoFilter{}}, 1), 0.5, 1)), 0.005);

    const std::vector<float> chorus = Hear("negative", {.Chorus = ChorusFilter{.DryMix = 1}}, 1);
    EXPECT_GT(LargestDifference(chorus, plain), 0.02f);
}

TEST(Sound, InACrowdTheMostImportantVoicesAreHeard)
{
    LoopbackSound sound;
    std::vector<std::unique_ptr<Voice>> crowd;
    // Forty silent loops fill the mixer, so any sound in the renderings below can only be the late
    // voice.
    for (int count = 0; count < 40; ++count)
        crowd.push_back(sound.Play({"click"}, {.Volume = 0, .Loop = true}));
    const auto late = sound.Play({"home"}, {});
    EXPECT_LT(Loudness(sound.Render(0.3)), Silence);

    // Priority 0 outranks the default, so the voice gets its place even after the crowd has
    // formed.
    late->Configure({.Priority = 0});
    EXPECT_GT(Loudness(sound.Render(0.3)), 0.01);
}

TEST(Sound, TheDesktopEndsAnEffectAndKeepsALoopGoingWithOrWithoutADevice)
{
    DesktopSound sound;
    const auto loop = sound.Play({"click"}, {.Volume = 0, .Loop = true});
    const auto effect = sound.Play({"positive"}, {.Volume = 0});
    // No Render moves time on here, so this polls the real playback, for 30 seconds at the most.
    for (int waits = 0; waits < 3000 && !effect->HasEnded(); ++waits)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_TRUE(effect->HasEnded());
    EXPECT_FALSE(loop->HasEnded());
}

TEST(Sound, AMissingClipIsAContentError)
{
    EXPECT_THROW(LoopbackSound().LengthOf({"absent"}), ContentError);
}

} // namespace
} // namespace Platform
