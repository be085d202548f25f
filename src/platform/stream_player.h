// The device's player of internet audio streams.

#pragma once

#include "engine/core/service.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace Platform {

class StreamPlayer {
public:
    /// Both must be set. A player may call them on a thread of its own.
    struct Listener {
        /// What the number means is the player's own affair.
        std::function<void(int32_t state)> OnStateChanged;
        std::function<void(const std::string& message)> OnError;
    };

    virtual ~StreamPlayer() = default;

    virtual void Play(const std::string& url) = 0;
    virtual void Stop() = 0;
    /// From 0 to 1.
    virtual void SetVolume(float volume) = 0;
};

class StreamPlayers : public Service<StreamPlayers> {
public:
    virtual std::unique_ptr<StreamPlayer> Create(StreamPlayer::Listener listener) = 0;
};

} // namespace Platform
