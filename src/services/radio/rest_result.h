// The outcome of a call to the radio API.

#pragma once

#include <string>

namespace Quorrel::Tavlo {

enum class RestErrorType { HTTP, JSON, OTHER };

struct RestError {
    bool HasError = false;
    std::string Message;
    /// The name of the status, such as "NotFound"; empty for a failure of another kind.
    std::string ErrorCode;
    /// The client reports every failure as `HTTP`.
    RestErrorType Type = RestErrorType::HTTP;
};

template <typename T>
struct RESTResult {
    RestError Error;
    T DATA{};
    /// The client leaves it empty.
    std::string RAW;
};

} // namespace Quorrel::Tavlo
