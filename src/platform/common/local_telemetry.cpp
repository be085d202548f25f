/*
 * Answers service calls with fixed local results and turns everything that is reported into a call
 * of the sink. Answers are posted to the main queue, so a caller's callback runs after the call
 * has returned and not inside it. Reports reach the sink at once, on the caller's thread, with
 * event parameters turned into JSON by `AsJson`. A launch push is parsed in the constructor, kept,
 * and raised by the first `StartMessaging`.
 */
#include "platform/common/local_telemetry.h"

#include "engine/core/main_queue.h"
#include "platform/common/json_texts.h"

#include <fmt/format.h>

namespace Platform {
namespace {

// Without parameters nothing is set, and the result is a default-constructed `Json`, the same as
// the `{}` that `TrackEvent` passes.
Json AsJson(const EventParameters& parameters)
{
    Json json;
    for (const auto& [name, value] : parameters)
        json.Set(name, std::visit([](const auto& held) { return Json(held); }, value));
    return json;
}

} // namespace

LocalMobileServices::LocalMobileServices(TelemetrySink sink, std::string_view launchPush) : Sink_(std::move(sink))
{
    // Empty text is no JSON, so it must not reach the parser; here it means that no push launched
    // the app.
    if (launchPush.empty())
        return;
    try {
        LaunchedBy_ = {ParseJsonTexts<decltype(PushMessage::Data)>(launchPush)};
    } catch (const RecordError& error) {
        throw std::runtime_error(fmt::format("The push message is not a JSON object: {}", error.what()));
    }
}

void LocalMobileServices::CheckDependencies(std::function<void(std::optional<DependencyStatus>)> onDone)
{
    MainQueue::Current().Post(std::bind_front(std::move(onDone), DependencyStatus::Available));
}

void LocalMobileServices::LogEvent(std::string_view name, const EventParameters& parameters)
{
    // An event logged while collection is off is dropped, not kept for when it is turned on again.
    if (IsCollecting_)
        Sink_("analytics", std::string(name), AsJson(parameters));
}

void LocalMobileServices::SetUserProperty(std::string_view name, std::string_view value)
{
    if (IsCollecting_)
        Sink_("user_property", std::string(name), Json::Object({{"value", std::string(value)}}));
}

void LocalMobileServices::RequestPushPermission(std::function<void(bool)> onDone)
{
    MainQueue::Current().Post(std::bind_front(std::move(onDone), true));
}

void LocalMobileServices::RequestPushToken(std::function<void(std::string)> onDone)
{
    MainQueue::Current().Post(std::bind_front(std::move(onDone), std::string()));
}

void LocalMobileServices::StartMessaging()
{
    // The exchange empties the member, so a second call raises nothing. The message is raised from
    // the queue, which leaves the caller time to subscribe after this call.
    if (const auto message = std::exchange(LaunchedBy_, std::nullopt))
        MainQueue::Current().Post([this, message] { OnMessageReceived.Raise(*message); });
}

void LocalSocialNetwork::Initialize(std::function<void()> onDone, std::function<void(bool)>)
{
    MainQueue::Current().Post([this, onDone = std::move(onDone)] {
        // Set before `onDone`, so that the callback already sees `IsInitialized` answer true.
        IsInitialized_ = true;
        onDone();
    });
}

void LocalSocialNetwork::LogAppEvent(std::string_view name, std::optional<float> valueToSum,
                                     const EventParameters& parameters)
{
    Json json = AsJson(parameters);
    if (valueToSum)
        json.Set("value_to_sum", double{*valueToSum});
    Sink_("social", std::string(name), std::move(json));
}

// `onDone` carries no result, so the caller finds out from `IsLoggedIn` that nobody is logged in.
void LocalSocialNetwork::LogIn(const std::vector<std::string>&, std::function<void()> onDone)
{
    MainQueue::Current().Post(std::move(onDone));
}

void LocalSocialNetwork::ShareLink(const SharedLink&, std::function<void(const ShareResult&)> onDone)
{
    MainQueue::Current().Post(std::bind_front(std::move(onDone), ShareResult{.Error = "Nobody is logged in"}));
}

void LocalAttribution::TrackEvent(std::string_view eventToken)
{
    Sink_("attribution", std::string(eventToken), {});
}

void LocalAttribution::TrackAdRevenue(const AdRevenue& revenue)
{
    Sink_("attribution", "ad_revenue",
          Json::Object({{"source", revenue.Source}, {"amount", revenue.Amount}, {"currency", revenue.Currency}}));
}

} // namespace Platform
