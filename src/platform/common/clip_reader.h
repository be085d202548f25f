// Decodes a clip piece by piece, so that none is ever held in memory whole.

#pragma once

#include "platform/sound.h"

#include <sndfile.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace Platform {

class ClipReader {
public:
    /// Throws `ContentError` for a file that is missing, empty, or neither mono nor stereo sound.
    explicit ClipReader(const SoundClip& clip);

    int Channels() const { return Format_.channels; }
    int SampleRate() const { return Format_.samplerate; }
    float Seconds() const { return static_cast<float>(Format_.frames) / static_cast<float>(Format_.samplerate); }

    /// The next `frames` frames with their channels interleaved: fewer at the clip's end, and none after it.
    std::vector<int16_t> Read(size_t frames);
    void Rewind();

private:
    SF_INFO Format_{};
    std::unique_ptr<SNDFILE, int (*)(SNDFILE*)> File_;
};

} // namespace Platform
