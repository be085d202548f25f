// Rendering through OpenAL's loopback device.

#include "platform/scripted/loopback_sound.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

namespace Platform {
namespace {

// Pairs of attribute and value, ended by the 0. With the limiter off, OpenAL does not turn down a
// loud mix.
constexpr ALCint Format[] = {
    ALC_FORMAT_CHANNELS_SOFT,
    ALC_STEREO_SOFT, //
    ALC_FORMAT_TYPE_SOFT,
    ALC_FLOAT_SOFT, //
    ALC_FREQUENCY,
    LoopbackSound::SampleRate, //
    ALC_OUTPUT_LIMITER_SOFT,
    ALC_FALSE,
    0,
};

constexpr size_t FramesPerFeed = 2048;

} // namespace

LoopbackSound::LoopbackSound() : Context_(alcLoopbackOpenDeviceSOFT(nullptr), Format)
{
    if (!Context_.IsOpen())
        throw std::runtime_error("OpenAL cannot render into memory");
}

LoopbackSound::~LoopbackSound()
{
    // `Context_` is destroyed before the `Mixer` base, so the streams must go while it still
    // exists.
    CloseStreams();
}

std::vector<float> LoopbackSound::Render(double seconds)
{
    const auto total = static_cast<size_t>(std::lround(seconds * SampleRate));
    std::vector<float> left;
    std::array<float, 2 * FramesPerFeed> stereo{};
    while (left.size() < total) {
        // The last pass is shorter: 0.1 seconds make 4410 frames, rendered as 2048, 2048 and 314,
        // with a `Feed` before each.
        const size_t frames = std::min(FramesPerFeed, total - left.size());
        Feed();
        alcRenderSamplesSOFT(Context_.Device(), stereo.data(), static_cast<ALCsizei>(frames));
        // Samples alternate left and right, so the even places are the left ear.
        for (size_t frame = 0; frame < frames; ++frame)
            left.push_back(stereo[2 * frame]);
    }
    return left;
}

} // namespace Platform
