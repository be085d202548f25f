/*
 * Turns an HTTP status into a short name through a fixed table, and falls back to the digits for a
 * status with no entry.
 */
#include "services/radio/http_status.h"

#include <map>
#include <string_view>

namespace Quorrel::Tavlo {

// The table is built on the first call. The language guards the initialization of a local static,
// which matters because fetch workers and the main thread's logo code both call this.
std::string HttpStatusName(int status)
{
    // clang-format off
    static const std::map<int, std::string_view> names{
        {201, "Created"}, {202, "Accepted"}, {203, "NonAuthoritativeInformation"}, {204, "NoContent"},
        {205, "ResetContent"}, {206, "PartialContent"},
        {300, "MultipleChoices"}, {301, "MovedPermanently"}, {302, "Found"}, {303, "SeeOther"}, {304, "NotModified"},
        {307, "TemporaryRedirect"}, {308, "PermanentRedirect"},
        {400, "BadRequest"}, {401, "Unauthorized"}, {402, "PaymentRequired"}, {403, "Forbidden"}, {404, "NotFound"},
        {405, "MethodNotAllowed"}, {406, "NotAcceptable"}, {407, "ProxyAuthenticationRequired"},
        {408, "RequestTimeout"}, {409, "Conflict"}, {410, "Gone"}, {412, "PreconditionFailed"},
        {414, "RequestUriTooLong"}, {415, "UnsupportedMediaType"}, {426, "UpgradeRequired"}, {429, "TooManyRequests"},
        {500, "InternalServerError"}, {501, "NotImplemented"}, {502, "BadGateway"}, {503, "ServiceUnavailable"},
        {504, "GatewayTimeout"}, {505, "HttpVersionNotSupported"}};
    // clang-format on
    const auto found = names.find(status);
    // 404 gives "NotFound", while 200 has no entry and gives "200".
    return found == names.end() ? std::to_string(status) : std::string(found->second);
}

} // namespace Quorrel::Tavlo
