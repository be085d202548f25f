// Stream players that note what they are told and play nothing.

#pragma once

#include "platform/stream_player.h"

#include <vector>

namespace Platform {

/// Journal entries are of the kind "stream", named "play" (with "url"), "stop" and "volume" (with "value"). Each says
/// which "player" it was, counted from 0.
class ScriptedStreamPlayers final : public StreamPlayers {
public:
    std::unique_ptr<StreamPlayer> Create(StreamPlayer::Listener listener) override;

    /// One for each player made, for the caller to report through.
    std::vector<StreamPlayer::Listener> Listeners;
};

} // namespace Platform
