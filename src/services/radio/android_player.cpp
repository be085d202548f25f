/*
 * Forwards playback calls to a single stream player kept in static storage, so an `AndroidPlayer`
 * object holds no state of its own. The constructor puts a new player in that slot and wires its
 * events to the two given callbacks. It has to run before `Play`, `Stop` or `SetVolume`, which
 * dereference the slot.
 */
#include "services/radio/android_player.h"

#include "engine/core/statics.h"
#include "platform/stream_player.h"

#include <algorithm>

namespace Quorrel::Tavlo {
namespace {

std::unique_ptr<Platform::StreamPlayer>& SolePlayer()
{
    return Static<std::unique_ptr<Platform::StreamPlayer>>();
}

} // namespace

struct AndroidPlayer::AudioPlayerCallback {
    std::function<void(int32_t)> OnStateChanged;
    std::function<void()> OnError;

    void onStateChanged(int32_t state) const
    {
        if (OnStateChanged)
            OnStateChanged(state);
    }

    void onError(const std::string& /*errorMessage*/) const
    {
        if (OnError)
            OnError();
    }
};

AndroidPlayer::AndroidPlayer(std::function<void(int32_t)> onStateChanged, std::function<void()> onError)
{
    // Both bound handlers hold this shared pointer, so the callbacks live as long as either
    // handler does.
    const auto proxy =
        std::make_shared<AudioPlayerCallback>(AudioPlayerCallback{std::move(onStateChanged), std::move(onError)});
    SolePlayer() = Platform::StreamPlayers::Current().Create(
        {.OnStateChanged = std::bind_front(&AudioPlayerCallback::onStateChanged, proxy),
         .OnError = std::bind_front(&AudioPlayerCallback::onError, proxy)});
}

void AndroidPlayer::Play(const std::string& url)
{
    SolePlayer()->Play(url);
}

void AndroidPlayer::Stop()
{
    SolePlayer()->Stop();
}

void AndroidPlayer::SetVolume(float value)
{
    SolePlayer()->SetVolume(std::clamp(value, 0.0f, 1.0f));
}

} // namespace Quorrel::Tavlo
