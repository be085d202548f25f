// The key store's cipher, with its key in an owner-only file.

#pragma once

#include "platform/key_store.h"

#include <vector>

namespace Platform {

class SodiumKeyStore : public KeyStore {
public:
    void Unlock(std::function<void()> onReady) override;
    std::string Seal(std::string_view secret) const override;
    std::optional<std::string> Unseal(std::string_view sealed) const override;

protected:
    /// Must end, at once or later, in `UseKey` or `UseKeyFile`. Called once.
    virtual void FetchKey() { UseKeyFile(); }

    void UseKey(std::string key);
    /// Makes the file when there is no sound one.
    void UseKeyFile();
    static bool HasKeyFile();

    static std::string NewKey();
    static bool IsKey(std::string_view bytes);

private:
    const unsigned char* Key() const;

    std::string Key_;
    std::vector<std::function<void()>> Waiting_;
};

} // namespace Platform
