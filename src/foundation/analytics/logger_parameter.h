// One typed parameter of an analytics event.

#pragma once

#include "platform/event_parameters.h"

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Brevanto::Analytics {

struct LoggerParameter {
    enum class TYPE : int32_t { STRING, LONG, DOUBLE };

    LoggerParameter(std::string_view name, std::string_view text) : parameterName(name), value(std::string(text)) {}
    LoggerParameter(std::string_view name, std::integral auto number) : parameterName(name), value(int64_t{number}) {}
    LoggerParameter(std::string_view name, double number) : parameterName(name), value(number) {}

    TYPE type() const { return static_cast<TYPE>(value.index()); }

    /// "name:value"
    std::string ToString() const;

    std::string parameterName;
    /// Its alternatives stand in the order of `TYPE`.
    Platform::EventValue value;
};

using LoggerParameters = std::vector<LoggerParameter>;

} // namespace Brevanto::Analytics
