// The four filters of one voice, on OpenAL's effects.

#pragma once

#include "platform/common/openal.h"
#include "platform/sound.h"

namespace Platform {

/// Must outlive the source that it is applied to, as OpenAL refuses to delete an effect that is in use.
class VoiceFilters {
public:
    VoiceFilters();
    VoiceFilters(const VoiceFilters&) = delete;
    VoiceFilters& operator=(const VoiceFilters&) = delete;
    ~VoiceFilters();

    void Apply(ALuint source, const VoiceSettings& settings);

private:
    /// An effect beside the direct sound. Its slot costs mixing time, so it is made when first used.
    struct Send {
        ALint Number;
        ALuint Slot = AL_EFFECTSLOT_NULL;
    };

    void DescribeEcho(const EchoFilter& echo);
    void DescribeChorus(const ChorusFilter& chorus);
    /// Sends the source, at the level `mix`, through the effect described last. A mix of 0 disconnects it.
    void Connect(ALuint source, Send& send, float mix);

    // OpenAL copies a filter or an effect when it is attached, so one of each serves every path.
    ALuint Filter_ = 0;
    ALuint Effect_ = 0;
    Send Echo_{0};
    Send Chorus_{1};
};

} // namespace Platform
