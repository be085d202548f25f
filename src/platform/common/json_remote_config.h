// Remote configuration from the `remote_config` setting: the URL or the path of a JSON object of keys and texts.

#pragma once

#include "engine/data/ticks.h"
#include "platform/remote_config.h"

namespace Platform {

/// While the setting is unset, the defaults are all there is.
class JsonRemoteConfig final : public RemoteConfig {
public:
    void SetDefaults(Values defaults, Completion onDone) override;
    void Fetch(std::chrono::seconds cacheExpiration, Completion onDone) override;
    void Activate(Completion onDone) override;
    std::optional<std::string> Value(std::string_view key) override;

private:
    bool FetchFile(const std::string& path);
    bool Accept(std::string_view json);
    const Values& Active();

    Values Defaults_;
    std::optional<Values> Fetched_;
    Ticks FetchedAt_;
    /// Read from private storage on first use.
    std::optional<Values> Active_;
};

} // namespace Platform
