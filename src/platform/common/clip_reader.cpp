// Clips, read through libsndfile.

#include "platform/common/clip_reader.h"

#include "engine/data/content.h"

namespace Platform {

// `Format_` is declared before `File_`, so it is zeroed before `sf_open` fills it; the other order
// would wipe what was read.
ClipReader::ClipReader(const SoundClip& clip) : File_(sf_open(clip.File().c_str(), SFM_READ, &Format_), sf_close)
{
    if (!File_ || Format_.frames <= 0 || Format_.channels > 2)
        throw ContentError(clip.File().string(), 0, "cannot be read as mono or stereo sound");
}

std::vector<int16_t> ClipReader::Read(size_t frames)
{
    // A frame is one sample per channel: 100 stereo frames need 200 values, and if 30 are left the
    // result shrinks to 60.
    std::vector<int16_t> samples(frames * Channels());
    const sf_count_t read = sf_readf_short(File_.get(), samples.data(), static_cast<sf_count_t>(frames));
    samples.resize(read * Channels());
    return samples;
}

void ClipReader::Rewind()
{
    sf_seek(File_.get(), 0, SEEK_SET);
}

} // namespace Platform
