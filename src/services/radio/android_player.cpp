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

AndroidPlayer::AndroidPlayer(std::function<void(int32_t)> onStateChanged, std::function<void()> onError)
{
    const auto reportState = [callback = std::move(onStateChanged)](int32_t state) {
        if (callback)
            callback(state);
    };
    const auto reportError = [callback = std::move(onError)](const std::string&) {
        if (callback)
            callback();
    };
    SolePlayer() = Platform::StreamPlayers::Current().Create({.OnStateChanged = reportState, .OnError = reportError});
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
