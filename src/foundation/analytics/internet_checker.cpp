/*
 * Each start and each return of the focus cancels the running probe and begins a new one. The
 * probe sends one request to the portal address and counts the internet as reachable only when the
 * status is exactly 204. The answer is kept in `CurrentResult_`, and listeners hear of it only
 * when it changes.
 */
#include "foundation/analytics/internet_checker.h"

#include "engine/core/statics.h"
#include "foundation/essentials/web_exchange.h"
#include "platform/settings.h"

namespace Brevanto {

REGISTER_COMPONENT(InternetChecker);

std::string InternetChecker::Portal()
{
    return Platform::Settings::Current().Text("connectivity_check_url");
}

Signal<InternetChecker&, bool>& InternetChecker::OnConnectionStatusChanged()
{
    return Static<Signal<InternetChecker&, bool>>();
}

void InternetChecker::OnStart()
{
    Probe();
}

void InternetChecker::OnFocusChanged(bool focused)
{
    if (focused)
        Probe();
}

void InternetChecker::Probe()
{
    CheckInternetCor_.Kill();
    CheckInternetCor_ = StartRoutine(CheckInternet());
}

Routine InternetChecker::CheckInternet()
{
    constexpr int NoContent = 204;
    // `before` is copied as the probe starts, when the result is still false on the first run. A
    // first 204 therefore raises true, while a first 0 or 302 raises nothing.
    const auto onStatus = [this, before = CurrentResult_](int status) {
        CurrentResult_ = status == NoContent;
        if (CurrentResult_ != before)
            OnConnectionStatusChanged().Raise(*this, CurrentResult_);
    };
    co_await GetHeaderStatus(Portal(), onStatus);
}

Routine InternetChecker::GetHeaderStatus(std::string url, std::function<void(int)> callback)
{
    const Quorrel::Essentials::WebExchange exchange({.Url = std::move(url), .FollowRedirects = false});
    co_await exchange;
    callback(exchange.Response().Status);
}

} // namespace Brevanto
