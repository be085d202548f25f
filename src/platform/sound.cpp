// Where clips are kept.

#include "platform/sound.h"

#include "engine/data/content.h"

namespace Platform {

std::filesystem::path SoundClip::File() const
{
    return ShareFolder() / "sounds" / (Name + ".flac");
}

} // namespace Platform
