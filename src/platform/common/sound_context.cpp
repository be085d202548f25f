// Opening and closing of an OpenAL context.

#include "platform/common/sound_context.h"

namespace Platform {

SoundContext::SoundContext(ALCdevice* device, const ALCint* attributes)
    : Device_(device), Context_(device ? alcCreateContext(device, attributes) : nullptr)
{
    if (Context_)
        alcSetThreadContext(Context_);
}

SoundContext::~SoundContext()
{
    // The context is let go before it is destroyed, and the device is closed last, because OpenAL
    // refuses to close one that still has contexts.
    if (Context_) {
        alcSetThreadContext(nullptr);
        alcDestroyContext(Context_);
    }
    if (Device_)
        alcCloseDevice(Device_);
}

} // namespace Platform
