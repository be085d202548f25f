/*
 * Renders whichever alternative the value holds, so `level` with 5 becomes "level:5".
 */
#include "foundation/analytics/logger_parameter.h"

#include <fmt/format.h>

namespace Brevanto::Analytics {

std::string LoggerParameter::ToString() const
{
    return std::visit([this](const auto& held) { return fmt::format("{}:{}", parameterName, held); }, value);
}

} // namespace Brevanto::Analytics
