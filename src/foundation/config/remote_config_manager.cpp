/*
 * Startup runs as a chain of callbacks: hand over the defaults, fetch, activate, then mark the
 * configuration as initialized and raise the update signal. The readers are static and work apart
 * from that chain, taking the platform's value for a key and falling back to the built-in default.
 * The flag, the signal and the version live in static storage, not in the component.
 */
#include "foundation/config/remote_config_manager.h"

#include "engine/core/log.h"
#include "engine/core/statics.h"
#include "engine/data/strings.h"
#include "platform/remote_config.h"

#include <fmt/format.h>

namespace Brevanto {
namespace {

struct RemoteConfigStatics {
    Signal<> OnUpdated;
    bool IsInitialized = false;
    std::string Version;
};

} // namespace

REGISTER_COMPONENT(RemoteConfigManager);

void RemoteConfigManager::Initialize()
{
    Platform::RemoteConfig::Values defaults;
    for (const auto& entry : RemoteConfigVarString())
        defaults.emplace(entry.key, entry.defaultValue);

    // The fetch waits for this callback, so the defaults have been handed over first. The success
    // flag is ignored, and the fetch follows either way.
    Platform::RemoteConfig::Current().SetDefaults(std::move(defaults), [self = Ref(this)](bool) {
        if (self)
            self->FetchDataAsync();
    });
}

void RemoteConfigManager::FetchDataAsync()
{
    Platform::RemoteConfig::Current().Fetch(std::chrono::seconds(0), [self = Ref(this)](bool) {
        // Activation follows a failed fetch too, and does not depend on this component still
        // existing; only the notification does.
        Platform::RemoteConfig::Current().Activate([self](bool) {
            if (self)
                self->RefreshRometeConfig();
        });
    });
}

void RemoteConfigManager::RefreshRometeConfig()
{
    // Set before the signal is raised, so that a handler which asks `IsInitialized` gets true.
    Static<RemoteConfigStatics>().IsInitialized = true;
    OnRemoteConfigUpdated().Raise();
}

Signal<>& RemoteConfigManager::OnRemoteConfigUpdated()
{
    return Static<RemoteConfigStatics>().OnUpdated;
}

bool RemoteConfigManager::IsInitialized()
{
    return Static<RemoteConfigStatics>().IsInitialized;
}

std::string& RemoteConfigManager::Version()
{
    return Static<RemoteConfigStatics>().Version;
}

void RemoteConfigManager::ParseVar(std::string& var, std::string_view key)
{
    var = Platform::RemoteConfig::Current().Value(key).value_or(GetDefaultValue(key));
}

void RemoteConfigManager::ParseVar(int32_t& var, std::string_view key)
{
    std::string text;
    ParseVar(text, key);
    // Read as 64 bits and narrowed below, so a number too large for `int32_t` is not rejected but
    // wraps: 4294967301 becomes 5. Text such as "abc" is replaced by the key's default, or by 0 if
    // there is none.
    std::optional<int64_t> number = ParseNumber<int64_t>(text);
    if (!number) {
        LogWarning(fmt::format("Remote value \"{}\" is not a whole number", key));
        number = ParseNumber<int64_t>(GetDefaultValue(key));
    }
    var = static_cast<int32_t>(number.value_or(0));
}

void RemoteConfigManager::ParseRecord(std::string_view key, const std::function<void(std::string_view)>& read)
{
    std::string text;
    ParseVar(text, key);
    try {
        // A bare `null` is treated as a failure so that it leads to the default record.
        if (Trim(text) == "null")
            throw RecordError("expected an object");
        read(text);
    } catch (const RecordError& error) {
        LogWarning(fmt::format("Remote value \"{}\" does not parse: {}", key, error.what()));
        const std::string fallback = GetDefaultValue(key);
        // A key without a default reads an empty object, since empty text is not valid JSON. This
        // second read is outside the `try`, so an error in a built-in default reaches the caller.
        read(fallback.empty() ? "{}" : fallback);
    }
}

} // namespace Brevanto
