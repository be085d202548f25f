// The real mixer, rendering into memory, so that a test can hear what a player would.

#pragma once

#include "platform/common/mixer.h"
#include "platform/common/sound_context.h"

#include <vector>

namespace Platform {

class LoopbackSound final : public Mixer {
public:
    static constexpr int SampleRate = 44'100;

    /// Throws when OpenAL cannot render into memory.
    LoopbackSound();
    ~LoopbackSound() override;

    /// Plays on for that long and answers what the left ear heard; 1 is full scale.
    std::vector<float> Render(double seconds);

private:
    SoundContext Context_;
};

} // namespace Platform
