// The credentials that the server issued, kept between runs.

#pragma once

#include "engine/data/ticks.h"
#include "foundation/essentials/persistent_data_helper.h"
#include "foundation/essentials/udictionary.h"
#include "services/backend/auth_requests.h"

namespace Quorrel::GameServices {

class TokenData {
public:
    static constexpr Ticks Never{-1};

    const std::string& Token() const { return Token_; }
    bool HasExpired() const;

    /// `expireDate` is in UTC; 0 or less is never.
    void SetTokenData(std::string token, Ticks expireDate);

    void Describe(Fields& fields) { fields("_Token", Token_)("_ExpireDate", ExpireDate_); }

private:
    friend class ServicePersistentData;

    std::string Token_;
    Ticks ExpireDate_;
};

using ServiceTokenDictionary = Essentials::UDictionary<TokenType, TokenData>;

/// The tokens and the secret key are sealed by the key store in the file. A loaded record that `HasSecrets` is of no
/// use until the key store is unlocked and `Initialise` has run.
class ServicePersistentData final : public Essentials::PersistentDataHelper<ServicePersistentData> {
public:
    static constexpr const char* FileName = "ServiceData";

    ServicePersistentData();

    void Describe(Fields& fields);

    bool HasSecrets();

    /// Unseals the secrets; one that cannot be unsealed is no secret. An incomplete key is dropped, so that the device
    /// registers anew.
    void Initialise();

    /// The key store must be unlocked if there are secrets.
    void Save(bool debugMode = false) override;

    /// Null when the type has no entry.
    const TokenData* GetTokenData(TokenType type) const;
    std::string GetToken(TokenType type) const;
    bool HasExpired(TokenType type) const;
    void SetToken(TokenType type, std::string token, Ticks expireDate);

    const std::optional<InstallationKey>& Key() const { return Key_; }
    void SetKey(InstallationKey key) { Key_ = std::move(key); }

    const std::string& RegisteredAppVersion() const { return RegisteredAppVersion_; }
    void SetAppVersion(std::string version) { RegisteredAppVersion_ = std::move(version); }

private:
    /// Those that are not empty.
    std::vector<std::string*> Secrets();

    ServiceTokenDictionary Tokens_;
    std::optional<InstallationKey> Key_;
    std::string RegisteredAppVersion_;
};

} // namespace Quorrel::GameServices
