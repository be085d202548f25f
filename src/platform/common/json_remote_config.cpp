/*
 * Keeps three sets of values: defaults, the last ones fetched and the active ones. `Fetch` reads
 * the configured source, a file or a URL, and touches only the fetched set. `Activate` makes that
 * set the active one and stores it for later runs. `Value` looks in the active set and then in the
 * defaults.
 */
#include "platform/common/json_remote_config.h"

#include "engine/core/log.h"
#include "engine/core/main_queue.h"
#include "engine/data/files.h"
#include "platform/clock.h"
#include "platform/common/json_texts.h"
#include "platform/http.h"
#include "platform/settings.h"
#include "platform/storage.h"

#include <fmt/format.h>

namespace Platform {
namespace {

constexpr const char* ActiveFile = "remote_config.json";

std::string Source()
{
    return Settings::Current().Text("remote_config");
}

void Complete(RemoteConfig::Completion onDone, bool succeeded)
{
    // Posted rather than called, so the completion does not run inside the method that was given
    // it.
    MainQueue::Current().Post(std::bind_front(std::move(onDone), succeeded));
}

bool FailFetch(std::string_view reason)
{
    LogWarning(fmt::format("Could not fetch the remote configuration: {}", reason));
    return false;
}

RemoteConfig::Values LoadActive()
{
    try {
        // A missing file counts as an empty set. One that cannot be read or parsed is moved aside,
        // and the run goes on without it.
        return ParseJsonTexts<RemoteConfig::Values>(Storage::Current().Read(ActiveFile).value_or("{}"));
    } catch (const std::exception& error) {
        Storage::Current().SetAside(ActiveFile, error.what());
        return {};
    }
}

} // namespace

void JsonRemoteConfig::SetDefaults(Values defaults, Completion onDone)
{
    Defaults_ = std::move(defaults);
    Complete(std::move(onDone), true);
}

void JsonRemoteConfig::Fetch(std::chrono::seconds cacheExpiration, Completion onDone)
{
    const std::string source = Source();
    if (source.empty())
        return Complete(std::move(onDone), false);
    // The absolute value makes a clock set back count as age too: with an expiry of 3600 seconds,
    // two hours backwards gives 7200 and fetches again.
    if (Fetched_ && std::chrono::abs(Clock::Current().UtcNow() - FetchedAt_) < cacheExpiration)
        return Complete(std::move(onDone), true);
    if (source.find("://") == std::string::npos)
        return Complete(std::move(onDone), FetchFile(source));

    // The callback holds `this`, so the object must still exist when the response comes.
    Http::Current().Send({.Url = source}, [this, onDone = std::move(onDone)](const HttpResponse& response) {
        const std::string reason = response.Status == 0 ? response.Error : fmt::format("status {}", response.Status);
        onDone(response.IsSuccess() ? Accept(response.Body) : FailFetch(reason));
    });
}

bool JsonRemoteConfig::FetchFile(const std::string& path)
{
    try {
        return Accept(ReadFile(path));
    } catch (const std::system_error& error) {
        return FailFetch(error.what());
    }
}

bool JsonRemoteConfig::Accept(std::string_view json)
{
    try {
        // Assigned only once parsing has succeeded, so a bad body leaves the earlier values and
        // their time in place.
        Fetched_ = ParseJsonTexts<Values>(json);
        FetchedAt_ = Clock::Current().UtcNow();
        return true;
    } catch (const RecordError& error) {
        return FailFetch(error.what());
    }
}

void JsonRemoteConfig::Activate(Completion onDone)
{
    // Values equal to the active ones are not written again, yet the completion still reports
    // success.
    if (Fetched_ && *Fetched_ != Active()) {
        Active_ = Fetched_;
        Storage::Current().Write(ActiveFile, ToJson(*Active_));
    }
    Complete(std::move(onDone), Fetched_.has_value());
}

std::optional<std::string> JsonRemoteConfig::Value(std::string_view key)
{
    // `as_const` gives both pointers the same type, which the braced list needs.
    for (const Values* values : {&Active(), &std::as_const(Defaults_)}) {
        if (const auto found = values->find(key); found != values->end())
            return found->second;
    }
    return std::nullopt;
}

const RemoteConfig::Values& JsonRemoteConfig::Active()
{
    // Loaded at first use. With no source configured, a file stored by an earlier run is ignored.
    if (!Active_)
        Active_ = Source().empty() ? Values() : LoadActive();
    return *Active_;
}

} // namespace Platform
