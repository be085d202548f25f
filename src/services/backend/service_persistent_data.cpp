/*
 * Keeps the tokens and the installation key in plain form in memory and sealed in the file. After
 * a load, `Initialise` unseals them in place; `Save` seals a copy and writes that. Both reach the
 * secret strings through the pointers that `Secrets` collects.
 */
#include "services/backend/service_persistent_data.h"

#include "platform/clock.h"
#include "platform/key_store.h"

namespace Quorrel::GameServices {

using Platform::KeyStore;

bool TokenData::HasExpired() const
{
    // The comparison is strict, so a token still counts as valid at the very tick of its expiry
    // date.
    return ExpireDate_.Count > 0 && Platform::Clock::Current().UtcNow() > ExpireDate_;
}

void TokenData::SetTokenData(std::string token, Ticks expireDate)
{
    Token_ = std::move(token);
    ExpireDate_ = expireDate;
}

ServicePersistentData::ServicePersistentData()
{
    using enum TokenType;
    for (const TokenType type : {NONE, DEVICE, SESSION, USER, REFRESH})
        Tokens_[type] = {};
}

void ServicePersistentData::Describe(Fields& fields)
{
    fields("_Tokens", Tokens_)("_Key", Key_)("_RegisteredAppVersion", RegisteredAppVersion_);
}

std::vector<std::string*> ServicePersistentData::Secrets()
{
    // The pointers lead into this object's own tokens and key, so they must not be kept once
    // either changes.
    std::vector<std::string*> secrets;
    for (auto& [type, token] : Tokens_)
        secrets.push_back(&token.Token_);
    if (Key_)
        secrets.push_back(&Key_->SecretKey);
    std::erase_if(secrets, [](const std::string* secret) { return secret->empty(); });
    return secrets;
}

bool ServicePersistentData::HasSecrets()
{
    return !Secrets().empty();
}

void ServicePersistentData::Initialise()
{
    // A secret in plain form is taken as it stands, and sealed by the next save.
    for (std::string* secret : Secrets()) {
        if (secret->starts_with(KeyStore::SealedPrefix))
            *secret = KeyStore::Current().Unseal(*secret).value_or("");
    }
    // Has to follow the unsealing, which may have left the key's secret empty.
    if (Key_ && !Key_->IsComplete())
        Key_.reset();
}

void ServicePersistentData::Save(bool debugMode)
{
    // Sealing a copy leaves the secrets in memory usable after the save.
    ServicePersistentData sealed = *this;
    for (std::string* secret : sealed.Secrets())
        *secret = KeyStore::Current().Seal(*secret);
    // Named through the base, because a plain `Save` would call this method again.
    sealed.PersistentDataHelper::Save(debugMode);
}

const TokenData* ServicePersistentData::GetTokenData(TokenType type) const
{
    return Tokens_.Find(type);
}

std::string ServicePersistentData::GetToken(TokenType type) const
{
    const TokenData* data = GetTokenData(type);
    return data ? data->Token() : std::string();
}

bool ServicePersistentData::HasExpired(TokenType type) const
{
    const TokenData* data = GetTokenData(type);
    // A type without an entry counts as expired, while `GetToken` gives an empty string for it.
    return !data || data->HasExpired();
}

void ServicePersistentData::SetToken(TokenType type, std::string token, Ticks expireDate)
{
    Tokens_[type].SetTokenData(std::move(token), expireDate);
}

} // namespace Quorrel::GameServices
