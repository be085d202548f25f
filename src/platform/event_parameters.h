// The typed parameters of a telemetry event.

#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace Platform {

using EventValue = std::variant<std::string, int64_t, double>;
using EventParameters = std::vector<std::pair<std::string, EventValue>>;

} // namespace Platform
