// Hands voices from the main thread to the thread that feeds the device.

#include "platform/common/mixer.h"

#include "engine/core/log.h"
#include "platform/common/sound_stream.h"

#include <algorithm>
#include <atomic>

namespace Platform {
namespace {

/// Each may need two of the 64 effect slots that OpenAL has.
constexpr int MostVoicesHeard = 32;

} // namespace

// What the main thread last asked of a voice. Only the latest state is kept, so several changes
// between two feeds count as one.
struct Mixer::Wish {
    VoiceSettings Settings;
    bool Paused = false;
    bool Released = false;
};

// Shared by the voice and the mixer, so it survives whichever lets go of it first.
struct Mixer::Channel {
    const SoundClip Clip;
    /// Guarded by the mixer's mutex.
    Wish Wanted;
    // Atomic because the feeding thread sets it while `HasEnded` reads it without the mutex.
    std::atomic<bool> Ended = false;
    /// The feeding thread's alone.
    std::optional<SoundStream> Stream;

    bool Advance(const VoiceSettings& settings)
    {
        // The stream is opened on the first turn in which the voice is heard. If that fails, the
        // false makes `Feed` mark the voice as ended.
        if (!Stream && !RunGuarded([&] { Stream.emplace(Clip); }))
            return false;
        return Stream->Play(settings);
    }
};

class Mixer::MixedVoice final : public Voice {
public:
    MixedVoice(Mixer& mixer, std::shared_ptr<Channel> channel) : Mixer_(mixer), Channel_(std::move(channel)) {}
    // Only asks for the release. The stream belongs to the feeding thread, which closes it on its
    // next pass.
    ~MixedVoice() override { Want(&Wish::Released, true); }

    void Configure(const VoiceSettings& settings) override { Want(&Wish::Settings, settings); }
    void SetPaused(bool paused) override { Want(&Wish::Paused, paused); }
    bool HasEnded() const override { return Channel_->Ended; }

private:
    template <typename T>
    void Want(T Wish::*part, const T& value)
    {
        {
            // The inner scope frees the mutex before `OnChanged`, so an override may wake the
            // feeding thread without making it wait for this lock.
            const std::scoped_lock lock(Mixer_.Mutex_);
            Channel_->Wanted.*part = value;
        }
        Mixer_.OnChanged();
    }

    Mixer& Mixer_;
    std::shared_ptr<Channel> Channel_;
};

std::unique_ptr<Voice> Mixer::Play(const SoundClip& clip, const VoiceSettings& settings)
{
    const std::shared_ptr<Channel> channel(new Channel{.Clip = clip, .Wanted = {.Settings = settings}});
    {
        const std::scoped_lock lock(Mutex_);
        Channels_.push_back(channel);
    }
    OnChanged();
    return std::make_unique<MixedVoice>(*this, channel);
}

bool Mixer::Feed()
{
    int heard = 0;
    for (const auto& [channel, wish] : TakeWishes()) {
        if (wish.Released) {
            channel->Stream.reset();
        } else if (wish.Paused || channel->Ended || heard == MostVoicesHeard) {
            // A voice beyond the limit is paused but keeps its stream. With 40 voices playing, the
            // first 32 in order of priority are heard and the other 8 wait for a later pass.
            if (channel->Stream)
                channel->Stream->Pause();
        } else if (channel->Advance(wish.Settings)) {
            ++heard;
        } else {
            // The stream stays until the voice is released, so that its echo can ring out.
            channel->Ended = true;
        }
    }
    return heard > 0;
}

void Mixer::Skip()
{
    for (const auto& [channel, wish] : TakeWishes()) {
        // A looping voice has no end of its own, so it stays and can be heard once `Feed` runs
        // again.
        if (!wish.Settings.Loop)
            channel->Ended = true;
    }
}

// Voices are not marked as ended, so a later `Feed` opens new streams for them.
void Mixer::CloseStreams()
{
    for (const auto& [channel, wish] : TakeWishes())
        channel->Stream.reset();
}

std::vector<std::pair<std::shared_ptr<Mixer::Channel>, Mixer::Wish>> Mixer::TakeWishes()
{
    std::vector<std::pair<std::shared_ptr<Channel>, Wish>> wishes;
    const std::scoped_lock lock(Mutex_);
    // Copied before the released channels are erased, so that the caller still gets each of those
    // once and can close its stream.
    for (const auto& channel : Channels_)
        wishes.emplace_back(channel, channel->Wanted);
    std::erase_if(Channels_, [](const auto& channel) { return channel->Wanted.Released; });
    // Lower numbers come first, and voices of equal priority keep the order in which they were
    // started.
    std::ranges::stable_sort(wishes, {}, [](const auto& entry) { return entry.second.Settings.Priority; });
    return wishes;
}

} // namespace Platform
