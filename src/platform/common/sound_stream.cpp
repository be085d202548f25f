// The buffer queue of one OpenAL source.

#include "platform/common/sound_stream.h"

#include <algorithm>

namespace Platform {
namespace {

constexpr size_t FramesPerBuffer = 8192;

} // namespace

SoundStream::SoundStream(const SoundClip& clip) : Reader_(clip)
{
    alGenSources(1, &Source_);
    // The clips are mixed for two ears already; placing them in a room would colour them.
    alSourcei(Source_, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
    alGenBuffers(static_cast<ALsizei>(Buffers_.size()), Buffers_.data());
    FreeBuffers_.assign(Buffers_.begin(), Buffers_.end());
}

SoundStream::~SoundStream()
{
    alDeleteSources(1, &Source_);
    alDeleteBuffers(static_cast<ALsizei>(Buffers_.size()), Buffers_.data());
}

bool SoundStream::Play(const VoiceSettings& settings)
{
    alSourcef(Source_, AL_GAIN, std::max(settings.Volume, 0.f));
    alSourcef(Source_, AL_PITCH, std::max(settings.Pitch, 0.f));
    Filters_.Apply(Source_, settings);

    // Asked first: a source that runs dry after this is restarted next time, once its spent buffers are off the queue.
    const bool running = Query(AL_SOURCE_STATE) == AL_PLAYING;
    ReclaimBuffers();
    while (!FreeBuffers_.empty() && QueueBuffer(settings.Loop)) {
    }
    if (FreeBuffers_.size() == Buffers_.size())
        return false;
    if (!running)
        alSourcePlay(Source_);
    return true;
}

void SoundStream::Pause()
{
    alSourcePause(Source_);
}

void SoundStream::ReclaimBuffers()
{
    for (ALint spent = Query(AL_BUFFERS_PROCESSED); spent > 0; --spent)
        alSourceUnqueueBuffers(Source_, 1, &FreeBuffers_.emplace_back());
}

bool SoundStream::QueueBuffer(bool loop)
{
    std::vector<int16_t> samples = Reader_.Read(FramesPerBuffer);
    if (samples.empty() && loop) {
        Reader_.Rewind();
        samples = Reader_.Read(FramesPerBuffer);
    }
    if (samples.empty())
        return false;

    const ALuint buffer = FreeBuffers_.back();
    FreeBuffers_.pop_back();
    alBufferData(buffer, Reader_.Channels() == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, samples.data(),
                 static_cast<ALsizei>(samples.size() * sizeof(int16_t)), Reader_.SampleRate());
    alSourceQueueBuffers(Source_, 1, &buffer);
    return true;
}

ALint SoundStream::Query(ALenum property) const
{
    ALint value = 0;
    alGetSourcei(Source_, property, &value);
    return value;
}

} // namespace Platform
