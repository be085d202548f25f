// The names by which errors speak of HTTP statuses.

#pragma once

#include <string>

namespace Quorrel::Tavlo {

/// "NotFound" for 404, and the number for a status outside the registry.
std::string HttpStatusName(int status);

} // namespace Quorrel::Tavlo
