// Ads that fill, pay and end as they are told, on the main thread so that every run is the same.

#pragma once

#include "engine/routines/routine.h"
#include "platform/common/local_ad_client.h"

#include <set>

namespace Platform {

/// Draws nothing. A full-screen ad stops taps, and closes itself after a second.
///
/// Journal entries are of the kind "ad", are named "request", "show", "hide" or "close", and have the "type" of the ad:
/// "banner", "interstitial" or "rewarded".
class ScriptedAdClient final : public LocalAdClient {
public:
    AdFill Fills;
    /// Ad units that do not fill even when their kind does.
    std::set<std::string> EmptyUnits;
    /// Whether a rewarded ad is watched to its end.
    bool Watch = true;
    bool FailsToShow = false;
    /// What each shown ad pays, in millionths of a dollar.
    int64_t Paid = 0;

private:
    void Raise(std::function<void()> callback) override;
    bool Fill(AdKind kind, const AdRequest& request) override;
    std::optional<AdPayment> Payment() const override;
    void ShowBanner(AdSize size) override;
    void HideBanner() override;
    void ShowFullScreen(AdKind kind, std::function<void(Ending)> onEnded) override;

    Routine PlayFullScreen(AdKind kind, std::function<void(Ending)> onEnded) const;
};

} // namespace Platform
