// The voices of a sound service that plays through OpenAL.
//
// The main thread only notes what it wants of each voice. Whichever thread owns the device makes it so, in `Feed`,
// so no frame ever waits for a decoder or a sound server.

#pragma once

#include "platform/common/clip_lengths.h"

#include <memory>
#include <mutex>
#include <vector>

namespace Platform {

class Mixer : public Sound {
public:
    float LengthOf(const SoundClip& clip) override { return Lengths_.Of(clip); }
    std::unique_ptr<Voice> Play(const SoundClip& clip, const VoiceSettings& settings) override;

protected:
    /// Called on the main thread whenever `Feed` has something new to do.
    virtual void OnChanged() {}

    /// Brings OpenAL's current context up to date. Answers whether anything sounds; while it does, call again within
    /// a quarter of a second.
    bool Feed();

    /// Stands in for `Feed` when there is no device: whatever would end, ends at once.
    void Skip();

    /// Must be called before the context is destroyed.
    void CloseStreams();

private:
    struct Wish;
    struct Channel;
    class MixedVoice;

    /// The channels with what is wanted of each, the most important first. Released ones are handed over a last time.
    std::vector<std::pair<std::shared_ptr<Channel>, Wish>> TakeWishes();

    ClipLengths Lengths_;
    std::mutex Mutex_;
    std::vector<std::shared_ptr<Channel>> Channels_;
};

} // namespace Platform
