// The stream player of a device that has none.

#pragma once

#include "platform/stream_player.h"

namespace Platform {

/// Its players answer each `Play` with an error, at the start of the next frame.
class AbsentStreamPlayers final : public StreamPlayers {
public:
    std::unique_ptr<StreamPlayer> Create(StreamPlayer::Listener listener) override;
};

} // namespace Platform
