// Sound that is noted and never heard.

#pragma once

#include "platform/common/clip_lengths.h"

namespace Platform {

/// Journal entries are of the kind "audio" and are named by the clip. Their "action" is "play", "pause" or "resume".
class ScriptedSound final : public Sound {
public:
    std::unique_ptr<Voice> Play(const SoundClip& clip, const VoiceSettings& settings) override;
    float LengthOf(const SoundClip& clip) override { return Lengths_.Of(clip); }

private:
    ClipLengths Lengths_;
};

} // namespace Platform
