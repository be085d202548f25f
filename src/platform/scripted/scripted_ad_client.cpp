// The scripted ads and their journal entries.

#include "platform/scripted/scripted_ad_client.h"

#include "engine/assets/template.h"
#include "engine/data/strings.h"
#include "engine/routines/scheduler.h"
#include "platform/journal.h"

namespace Platform {
namespace {

void Note(std::string name, AdKind kind, Json params = {})
{
    params.Set("type", AsciiLower(NameOf(kind)));
    Journal::Current().Record("ad", std::move(name), std::move(params));
}

} // namespace

void ScriptedAdClient::Raise(std::function<void()> callback)
{
    MainQueue::Current().Post(std::move(callback));
}

bool ScriptedAdClient::Fill(AdKind kind, const AdRequest& request)
{
    const bool filled = Fills.Has(kind) && !EmptyUnits.contains(request.UnitCode);
    // Recorded whether or not the ad filled, so refused requests show in the journal too.
    Note("request", kind, Json::Object({{"unit", request.UnitCode}, {"filled", filled}}));
    return filled;
}

std::optional<AdPayment> ScriptedAdClient::Payment() const
{
    // Zero reports no payment at all, not a payment of nothing.
    if (Paid == 0)
        return std::nullopt;
    return AdPayment{.Micros = Paid, .Currency = "USD", .Precision = AdPrecision::Precise, .Network = "Scripted"};
}

void ScriptedAdClient::ShowBanner(AdSize size)
{
    Note("show", AdKind::Banner, Json::Object({{"height", size.Height}}));
}

void ScriptedAdClient::HideBanner()
{
    Note("hide", AdKind::Banner);
}

void ScriptedAdClient::ShowFullScreen(AdKind kind, std::function<void(Ending)> onEnded)
{
    // A failure is answered within this call, with no cover and no journal entry. Otherwise the
    // answer comes from the routine, after its wait.
    if (FailsToShow)
        onEnded(Ending::Failed);
    else
        RunRoutine(PlayFullScreen(kind, std::move(onEnded)));
}

// Takes the callback by value, because the coroutine must still own it after `ShowFullScreen` has
// returned.
Routine ScriptedAdClient::PlayFullScreen(AdKind kind, std::function<void(Ending)> onEnded) const
{
    Note("show", kind);
    const Ref<SceneObject> cover = Template::Load("ads/cover").Instantiate();
    // The cover has to last through a scene change during the wait, since it is destroyed only
    // afterwards.
    cover->SurviveUnload();
    co_await RealSeconds{1};
    cover->Destroy();
    // An interstitial notes `rewarded` as false even with `Watch` set, yet it still ends as
    // `Watched`.
    Note("close", kind, Json::Object({{"rewarded", kind == AdKind::Rewarded && Watch}}));
    onEnded(Watch ? Ending::Watched : Ending::ClosedEarly);
}

} // namespace Platform
