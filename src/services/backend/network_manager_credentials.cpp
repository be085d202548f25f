// The steps by which the network manager obtains and renews its credentials.

#include "engine/data/encoding.h"
#include "engine/data/strings.h"
#include "platform/clock.h"
#include "platform/hashes.h"
#include "platform/key_store.h"
#include "services/backend/network_manager.h"

#include <algorithm>

namespace Quorrel::GameServices {
namespace {

using enum TokenType;

// A credential is renewed this many seconds before the server stops taking it.
constexpr int64_t SessionMargin = 1800;
constexpr int64_t UserMargin = 60;

Ticks SecondsFromNow(int64_t seconds)
{
    return Platform::Clock::Current().UtcNow() + std::chrono::seconds(seconds);
}

// The margin is taken off, but never below zero: 3600 seconds gives an expiry in 3540, and 30
// gives one at the present moment. The subtraction is done in 64 bits, so it cannot overflow.
Ticks UserExpiry(int32_t validForSeconds)
{
    return SecondsFromNow(std::max<int64_t>(validForSeconds - UserMargin, 0));
}

// The device credential signs "iid=" and the installation ID alone; the session credential appends
// ";sid=" and the session ID. Both are signed with the installation's secret key.
std::string Sign(const InstallationKey& key, const std::string& claims = {})
{
    return NetworkManager::AUTH + NetworkManager::ComputeHmac("iid=" + key.InstallationID + claims, key.SecretKey);
}

} // namespace

// The hexadecimal text is encoded, not the raw digest: 20 bytes become 40 digits, and those become
// 56 Base64 characters.
std::string NetworkManager::ComputeHmac(std::string_view input, std::string_view key)
{
    return ToBase64(ToHex(Platform::Hashes::Current().HmacSha1(ToAscii(key), ToAscii(input))));
}

Routine NetworkManager::UnlockKeyStore()
{
    // The flag is shared with the callback, so it still exists if the callback runs after this
    // routine is gone.
    const auto unlocked = std::make_shared<bool>(false);
    Platform::KeyStore::Current().Unlock([unlocked] { *unlocked = true; });
    while (!*unlocked)
        co_await NextFrame{};
}

// The steps build on each other, so each runs only if the one before ended in Done. A credential
// that is held and still valid costs no request.
Routine NetworkManager::Authorise(TokenType needed, Outcome& outcome)
{
    if (needed == NONE)
        co_return;

    // A device token without its key is not enough, since the key signs the session credential. A
    // changed app version also calls for a new registration.
    if (!Holds(DEVICE) || !ServiceData_.Key() || ServiceData_.RegisteredAppVersion() != Identity_.AppVersion)
        co_await ObtainDeviceToken(outcome);
    // The comparison relies on the order of the TokenType values: whatever ranks at or above
    // SESSION needs a session first.
    if (outcome == Outcome::Done && ((needed >= SESSION && !Holds(SESSION)) || ServiceData_.HasExpired(SESSION)))
        co_await ObtainSessionToken(outcome);
    if (outcome == Outcome::Done && needed >= USER && (!Holds(USER) || ServiceData_.HasExpired(USER)))
        co_await ObtainUserToken(outcome);
}

template <typename Answer>
std::optional<Answer> NetworkManager::TakeAnswer(const IServiceRequest& request, Outcome& outcome)
{
    if (outcome != Outcome::Done)
        return std::nullopt;
    std::optional<Answer> answer = Answer::CreateFromJSON(request.ResponseBody);
    if (!answer)
        outcome = Outcome::Failed;
    return answer;
}

Routine NetworkManager::ObtainDeviceToken(Outcome& outcome)
{
    RegisterDevice request(Identity_.DeviceID, Identity_.AppID, Identity_.AppVersion);
    // No credential is sent here, so there is none to clear, and a 401 counts as a plain failure.
    co_await Send(request, NONE, outcome);
    const auto key = TakeAnswer<InstallationKey>(request, outcome);
    if (!key)
        co_return;

    co_await UnlockKeyStore();
    ServiceData_.SetToken(DEVICE, Sign(*key), TokenData::Never);
    ServiceData_.SetKey(*key);
    ServiceData_.SetAppVersion(Identity_.AppVersion);
    // Token, key and version are saved together, because Authorise requires all three before it
    // skips registration.
    ServiceData_.Save();
}

Routine NetworkManager::ObtainSessionToken(Outcome& outcome)
{
    StartSession request(Identity_.Locale);
    // A refusal here casts doubt on the device credential, so everything that was built on it goes
    // as well, and the next pass registers again.
    co_await Send(request, DEVICE | SESSION | USER | REFRESH, outcome);
    if (const auto session = TakeAnswer<SessionKey>(request, outcome)) {
        // The key can be dereferenced because Authorise has made sure of it. A session of 7200
        // seconds is renewed after 5400; one of 600 is given 1 second, not a time in the past.
        ServiceData_.SetToken(SESSION, Sign(*ServiceData_.Key(), ";sid=" + session->SessionID),
                              SecondsFromNow(std::max<int64_t>(session->ValidForSec - SessionMargin, 1)));
        ServiceData_.Save();
    }
}

Routine NetworkManager::ObtainUserToken(Outcome& outcome)
{
    std::unique_ptr<IServiceRequest> request;
    // Authorise comes here only when the user token is missing or expired, so one that is held has
    // expired and is refreshed. If the refresh is refused, the token is cleared and the next pass
    // logs in anew.
    if (Holds(USER))
        request = std::make_unique<RefreshAuthentication>(ServiceData_.GetToken(REFRESH));
    else
        request = std::make_unique<LoginUser>();

    co_await Send(*request, SESSION | USER | REFRESH, outcome);
    if (const auto login = TakeAnswer<LoginResult>(*request, outcome))
        StoreLogin(*login);
}

void NetworkManager::StoreLogin(const LoginResult& login)
{
    // Both durations are read before anything is stored, so the user and refresh tokens are
    // replaced together or not at all.
    const auto userSeconds = ParseNumber<int32_t>(login.expires_in);
    const auto refreshSeconds = ParseNumber<int32_t>(login.refresh_token_expires_in);
    if (!userSeconds || !refreshSeconds)
        return;

    ServiceData_.SetToken(USER, login.token, UserExpiry(*userSeconds));
    ServiceData_.SetToken(REFRESH, login.refresh_token, UserExpiry(*refreshSeconds));
    ServiceData_.Save();
}

// An empty token is what Holds takes as missing, so clearing makes Authorise obtain it again. The
// installation key is kept. Saving at once keeps a refused credential from being loaded at the
// next start.
void NetworkManager::ClearTokens(TokenType types)
{
    for (const TokenType type : {DEVICE, SESSION, USER, REFRESH}) {
        if (Includes(types, type))
            ServiceData_.SetToken(type, "", TokenData::Never);
    }
    ServiceData_.Save();
}

} // namespace Quorrel::GameServices
