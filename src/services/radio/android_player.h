// Plays a station through the device's stream player.

#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace Quorrel::Tavlo {

class IBasePlayer {
public:
    virtual ~IBasePlayer() = default;

    virtual void Play(const std::string& url) = 0;
    virtual void Stop() = 0;
    virtual void SetVolume(float value) = 0;
};

/// The app has one stream player. Each new `AndroidPlayer` replaces it, and all of them drive the newest.
class AndroidPlayer final : public IBasePlayer {
public:
    /// Either callback may be empty. They run on the player's thread, so they reach the scene through `MainQueue`.
    AndroidPlayer(std::function<void(int32_t state)> onStateChanged, std::function<void()> onError);

    void Play(const std::string& url) override;
    void Stop() override;
    /// Clamped to 0 to 1.
    void SetVolume(float value) override;

    /// Releases nothing: the player lasts until it is replaced.
    void OnDestroy() {}

private:
    struct AudioPlayerCallback;
};

} // namespace Quorrel::Tavlo
