/*
 * Passes login, sharing and tracking requests to the platform's client and turns its callbacks
 * into two static signals, which listeners can connect to without an instance. On creation the
 * client is initialized if it has to be and then activated, and a login that already exists is
 * announced. Login results are read back from the client's state.
 */
#include "foundation/analytics/social_network_manager.h"

#include "engine/core/statics.h"
#include "engine/scene/frame_time.h"
#include "platform/settings.h"

namespace Brevanto {
namespace {

struct SocialEvents {
    Signal<bool> Login;
    Signal<bool> Post;
};

Platform::SocialNetwork& Client()
{
    return Platform::SocialNetwork::Current();
}

} // namespace

REGISTER_COMPONENT(SocialNetworkManager);

Signal<bool>& SocialNetworkManager::LoginEvent()
{
    return Static<SocialEvents>().Login;
}

Signal<bool>& SocialNetworkManager::PostEvent()
{
    return Static<SocialEvents>().Post;
}

void SocialNetworkManager::OnCreated()
{
    const Ref self(this);
    Singleton::OnCreated();
    // A client that is already initialized is only activated again; this path raises no
    // `LoginEvent`, so a listener has to ask `IsUserLogged` itself.
    if (Client().IsInitialized())
        return Client().ActivateApp();

    const auto onDone = [self] {
        if (self)
            self->InitCallback();
    };
    Client().Initialize(onDone, &OnHideApp);
}

void SocialNetworkManager::InitCallback()
{
    if (!Client().IsInitialized())
        return;
    Client().ActivateApp();
    if (IsUserLogged())
        LoginEvent().Raise(true);
}

void SocialNetworkManager::OnHideApp(bool isGameShown)
{
    // A scale of 0 halts scaled time while the game is hidden. Coming back sets 1, whatever the
    // scale was before.
    FrameTime::Current().Scale = isGameShown ? 1 : 0;
}

bool SocialNetworkManager::IsUserLogged() const
{
    // The order matters: the login state is asked for only once the client is initialized.
    return Client().IsInitialized() && Client().IsLoggedIn();
}

void SocialNetworkManager::Login()
{
    Client().LogIn({"public_profile", "email"}, [self = Ref(this)] {
        if (self)
            self->AuthCallback();
    });
}

void SocialNetworkManager::AuthCallback()
{
    // Carries the state after the attempt, not the outcome of the attempt itself.
    LoginEvent().Raise(IsUserLogged());
}

void SocialNetworkManager::Logout()
{
    Client().LogOut();
}

std::optional<Platform::SocialProfile> SocialNetworkManager::GetUserProfile() const
{
    return Client().CurrentProfile();
}

std::string SocialNetworkManager::GetAccessTokenString() const
{
    return IsUserLogged() ? Client().AccessToken() : std::string();
}

void SocialNetworkManager::SetTracking(bool enabled)
{
    Client().SetAdvertiserTracking(enabled);
}

void SocialNetworkManager::Share()
{
    Client().ShareLink({.Url = Platform::Settings::Current().Text("share_url")}, &ShareCallback);
}

void SocialNetworkManager::ShareCallback(const Platform::ShareResult& result)
{
    // Note the sense: a completed share, not cancelled and with an empty error, raises false.
    PostEvent().Raise(result.Cancelled || !result.Error.empty());
}

} // namespace Brevanto
