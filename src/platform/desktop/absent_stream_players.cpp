/*
 * Stands in for playback on a device without it: each player only reports an error to its
 * listener.
 */
#include "platform/desktop/absent_stream_players.h"

#include "engine/core/main_queue.h"

namespace Platform {
namespace {

class AbsentStreamPlayer final : public StreamPlayer {
public:
    explicit AbsentStreamPlayer(Listener listener) : Listener_(std::move(listener)) {}

    void Play(const std::string&) override
    {
        // Posting lets `Play` return before the listener hears of it. The callback is copied into
        // the posted call.
        MainQueue::Current().Post(std::bind_front(Listener_.OnError, "This device cannot play streams"));
    }

    void Stop() override {}
    void SetVolume(float) override {}

private:
    Listener Listener_;
};

} // namespace

std::unique_ptr<StreamPlayer> AbsentStreamPlayers::Create(StreamPlayer::Listener listener)
{
    return std::make_unique<AbsentStreamPlayer>(std::move(listener));
}

} // namespace Platform
