// One clip on its way to OpenAL, about a second ahead of the ear.

#pragma once

#include "platform/common/clip_reader.h"
#include "platform/common/voice_filters.h"

#include <array>
#include <vector>

namespace Platform {

/// Lives and dies on the thread whose OpenAL context is current.
class SoundStream {
public:
    explicit SoundStream(const SoundClip& clip);
    ~SoundStream();

    /// Takes the settings and tops up the queue. Answers false once the clip has been heard to its end.
    bool Play(const VoiceSettings& settings);
    void Pause();

private:
    void ReclaimBuffers();
    bool QueueBuffer(bool loop);
    ALint Query(ALenum property) const;

    ClipReader Reader_;
    VoiceFilters Filters_;
    ALuint Source_ = 0;
    std::array<ALuint, 6> Buffers_{};
    std::vector<ALuint> FreeBuffers_;
};

} // namespace Platform
