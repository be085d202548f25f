// The bridge to the social-network client.

#pragma once

#include "engine/core/signal.h"
#include "foundation/essentials/singleton.h"
#include "platform/social_network.h"

namespace Brevanto {

class SocialNetworkManager final : public Quorrel::Essentials::Singleton<SocialNetworkManager> {
public:
    /// Carries whether a user is logged in.
    static Signal<bool>& LoginEvent();
    /// Carries true when the share was cancelled or failed.
    static Signal<bool>& PostEvent();

    bool IsUserLogged() const;
    void Login();
    void Logout();
    std::optional<Platform::SocialProfile> GetUserProfile() const;
    /// Empty unless a user is logged in.
    std::string GetAccessTokenString() const;
    void SetTracking(bool enabled);
    /// Offers the link in the `share_url` setting.
    void Share();

private:
    void OnCreated() override;

    void InitCallback();
    void AuthCallback();
    static void OnHideApp(bool isGameShown);
    static void ShareCallback(const Platform::ShareResult& result);
};

} // namespace Brevanto
