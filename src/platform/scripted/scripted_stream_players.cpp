/*
 * Hands out players that turn each command into a journal entry. `Create` keeps the listener and
 * numbers the player by its slot, so `Listeners[2]` reports for the player whose entries say 2.
 */
#include "platform/scripted/scripted_stream_players.h"

#include "platform/journal.h"

namespace Platform {
namespace {

class ScriptedStreamPlayer final : public StreamPlayer {
public:
    explicit ScriptedStreamPlayer(size_t number) : Number_(number) {}

    void Play(const std::string& url) override { Note("play", Json::Object({{"url", url}})); }
    void Stop() override { Note("stop", Json::Object()); }
    void SetVolume(float volume) override { Note("volume", Json::Object({{"value", double{volume}}})); }

private:
    void Note(std::string name, Json params) const
    {
        Journal::Current().Record("stream", std::move(name), params.Set("player", Number_));
    }

    size_t Number_;
};

} // namespace

std::unique_ptr<StreamPlayer> ScriptedStreamPlayers::Create(StreamPlayer::Listener listener)
{
    Listeners.push_back(std::move(listener));
    // Counts on the push above: the first player sees a size of 1 and becomes number 0.
    return std::make_unique<ScriptedStreamPlayer>(Listeners.size() - 1);
}

} // namespace Platform
