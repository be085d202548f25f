// An authored asset: a clip and how to play it.

#pragma once

#include "engine/data/fields.h"
#include "platform/sound.h"

namespace Quorrel::Essentials {

struct AudioClipSetting {
    Platform::SoundClip Clip;
    float Volume = 1;
    float Pitch = 1;
    bool Loop = false;

    void Describe(Fields& fields) { fields("Clip", Clip.Name)("Volume", Volume)("Pitch", Pitch)("Loop", Loop); }
};

} // namespace Quorrel::Essentials
