// Finds out whether the internet can be reached, by asking an address that answers with status 204.

#pragma once

#include "engine/core/signal.h"
#include "foundation/essentials/scene_singleton.h"

#include <functional>
#include <string>

namespace Brevanto {

/// Probes when it starts and whenever the app regains the focus.
class InternetChecker final : public Quorrel::Essentials::SceneSingleton<InternetChecker> {
public:
    /// The `connectivity_check_url` setting.
    static std::string Portal();

    /// Raised when a probe's result differs from the one before.
    static Signal<InternetChecker&, bool>& OnConnectionStatusChanged();

    /// False until the first probe answers.
    bool HasInternet() const { return CurrentResult_; }

private:
    void OnStart() override;
    void OnFocusChanged(bool focused) override;

    void Probe();
    Routine CheckInternet();
    /// The status is 0 when no answer came. A redirect, as from a captive portal, is not followed.
    Routine GetHeaderStatus(std::string url, std::function<void(int status)> callback);

    bool CurrentResult_ = false;
    RoutineHandle CheckInternetCor_;
};

} // namespace Brevanto
