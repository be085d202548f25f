// How long each clip is, read from its file once.

#pragma once

#include "platform/sound.h"

#include <map>
#include <string>

namespace Platform {

class ClipLengths {
public:
    float Of(const SoundClip& clip);

private:
    std::map<std::string, float> Seconds_;
};

} // namespace Platform
