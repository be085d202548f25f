// Keeps the key store's key with the desktop's secret service, and in a file where there is none.

#pragma once

#include "platform/common/sodium_key_store.h"

#include <memory>

class QObject;

namespace Platform {

class KeychainKeyStore final : public SodiumKeyStore {
public:
    KeychainKeyStore();
    ~KeychainKeyStore() override;

private:
    void FetchKey() override;
    void StoreNewKey();

    /// Ends the listeners of the jobs under way.
    std::unique_ptr<QObject> Listener_;
};

} // namespace Platform
