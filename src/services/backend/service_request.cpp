/*
 * Builds a request's address from the host setting and its path, and hashes text in ASCII form.
 */
#include "services/backend/service_request.h"

#include "engine/data/encoding.h"
#include "platform/hashes.h"
#include "platform/settings.h"

namespace Quorrel::GameServices {

std::string BaseServiceRequest::URL() const
{
    std::string host = Platform::Settings::Current().Text("games_api_host");
    if (host.empty())
        return {};
    // The paths bring their own slash: "host/" and "/users/getinfo" must not meet with two.
    if (host.ends_with('/'))
        host.pop_back();
    // A host that names its scheme keeps it.
    if (host.find("://") == std::string::npos)
        host.insert(0, "https://");
    return host.append(Endpoint_.Path);
}

std::string BaseServiceRequest::CreateMD5(std::string_view input)
{
    return ToHex(Platform::Hashes::Current().Md5(ToAscii(input)));
}

std::string ToAscii(std::string_view utf8)
{
    std::string ascii;
    while (!utf8.empty()) {
        // Takes a whole character, so a two-byte "é" becomes one "?", not two.
        const char32_t character = TakeCodePoint(utf8);
        ascii += character < 0x80 ? static_cast<char>(character) : '?';
    }
    return ascii;
}

} // namespace Quorrel::GameServices
