// A plain object of which each run has exactly one.

#pragma once

#include "engine/core/log.h"
#include "engine/core/statics.h"

#include <fmt/format.h>

#include <memory>
#include <stdexcept>
#include <utility>

namespace Quorrel::Essentials::Flux {

/// Constructing a `T` in any other way than through `Make` throws.
template <typename T>
class SoleInstance {
public:
    // A copy would get round the check in the constructor below.
    SoleInstance(const SoleInstance&) = delete;
    SoleInstance& operator=(const SoleInstance&) = delete;

    static bool InstanceExists() { return Existing() != nullptr; }

protected:
    SoleInstance()
    {
        // Reading the flag also clears it, so each `Make` lets one construction through.
        if (!std::exchange(Static<State>().IsExpected, false)) {
            throw std::logic_error(fmt::format("An instance of {0} already exists at {0}.instance. That's what "
                                               "\"Singleton\" means. You can't create another.",
                                               FullTypeName(typeid(T))));
        }
    }

    ~SoleInstance() = default;

    static T* Existing() { return Static<State>().Instance.get(); }

    // Callers check `Existing` first, since a second call would replace the instance and destroy
    // the former one.
    static T& Make()
    {
        Static<State>().IsExpected = true;
        // The flag must be set by now, as the constructor consumes it. `Instance` is assigned only
        // once `T` is fully constructed, so during the first construction `Existing` still gives
        // null.
        Static<State>().Instance = std::make_unique<T>();
        return *Existing();
    }

private:
    struct State {
        std::unique_ptr<T> Instance;
        bool IsExpected = false;
    };
};

} // namespace Quorrel::Essentials::Flux
