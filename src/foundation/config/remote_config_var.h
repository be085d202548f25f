// A remote key with its built-in default.

#pragma once

#include <fmt/core.h>

#include <string>
#include <utility>

namespace Brevanto {

// The default and the current value start out equal. `ToString` shows both, so a limit of 5 whose
// `value` was set to 7 reads "limit: 5 -> 7".
template <typename T>
struct RemoteConfigVar {
    RemoteConfigVar() = default;
    RemoteConfigVar(std::string name, const T& initial) : key(std::move(name)), defaultValue(initial), value(initial) {}

    std::string ToString() const { return fmt::format("{}: {} -> {}", key, defaultValue, value); }

    std::string key;
    T defaultValue{};
    T value{};
};

} // namespace Brevanto
