// Encryption of small secrets at rest, under a key that the device guards.

#pragma once

#include "engine/core/service.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Platform {

class KeyStore : public Service<KeyStore> {
public:
    /// Fetches the key, or makes one. The device may ask the player first, so do this only when there is a secret.
    /// `onReady` runs at the start of a later frame.
    virtual void Unlock(std::function<void()> onReady) = 0;

    /// Printable text that starts with `SealedPrefix`. Throws unless unlocked.
    virtual std::string Seal(std::string_view secret) const = 0;

    /// None for a text that was damaged, or sealed under another key. Throws unless unlocked.
    virtual std::optional<std::string> Unseal(std::string_view sealed) const = 0;

    static constexpr std::string_view SealedPrefix = "sealed1:";
};

} // namespace Platform
