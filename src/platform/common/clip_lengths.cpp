/*
 * Opens a clip's file at the first request for its name and answers later ones from the map.
 */
#include "platform/common/clip_lengths.h"

#include "platform/common/clip_reader.h"

namespace Platform {

float ClipLengths::Of(const SoundClip& clip)
{
    if (!Seconds_.contains(clip.Name))
        Seconds_.emplace(clip.Name, ClipReader(clip).Seconds());
    return Seconds_.at(clip.Name);
}

} // namespace Platform
