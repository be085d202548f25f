// Values that an operator can change without a release. Callbacks run at the start of a later frame.

#pragma once

#include "engine/core/service.h"

#include <chrono>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace Platform {

class RemoteConfig : public Service<RemoteConfig> {
public:
    using Values = std::map<std::string, std::string, std::less<>>;
    using Completion = std::function<void(bool succeeded)>;

    /// The defaults count at once.
    virtual void SetDefaults(Values defaults, Completion onDone) = 0;

    /// Asks the source, unless the last good fetch is younger than `cacheExpiration`. Reads do not change yet.
    virtual void Fetch(std::chrono::seconds cacheExpiration, Completion onDone) = 0;

    /// Puts the fetched values in force, for this run and later ones. Fails when nothing was fetched.
    virtual void Activate(Completion onDone) = 0;

    /// The activated value, else the default.
    virtual std::optional<std::string> Value(std::string_view key) = 0;
};

} // namespace Platform
