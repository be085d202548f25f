/*
 * Builds the requests that obtain credentials and reads their answers; sending is left to
 * NetworkManager. Each constructor joins a constant endpoint to its body, if it has one, and the
 * body is turned into text at once. The endpoints' `Tokens` imply an order: registration needs no
 * credential, a session needs the device's, and a login needs the session's. The CreateFromJSON
 * functions all go through ReadAnswer, so they treat bad answers alike.
 */
#include "services/backend/auth_requests.h"

#include "engine/render/display.h"
#include "platform/device_info.h"

namespace Quorrel::GameServices {
namespace {

// Timeouts are in milliseconds, so this one is 30 seconds.
constexpr Endpoint RegisterDeviceEndpoint{
    .Path = "/auth/registerdevice/", .Tokens = TokenType::NONE, .Timeout = 30'000, .MaximumTimeoutRetries = 1};
constexpr Endpoint StartSessionEndpoint{
    .Path = "/auth/startsession/", .Tokens = TokenType::DEVICE, .Timeout = 30'000, .MaximumTimeoutRetries = 1};
constexpr Endpoint LoginEndpoint{.Path = "/users/getanon", .Tokens = TokenType::SESSION, .Method = HttpMethod::GET};
constexpr Endpoint RefreshEndpoint{.Path = "/users/refreshauth"};

// The sizes are cut to whole numbers before they become text: 1080.0 is sent as "1080", where
// std::to_string on the float itself would give "1080.000000".
StartSession::StartSessionData DescribeDevice(const std::string& locale)
{
    const Platform::Hardware device = Platform::DeviceInfo::Current().Describe();
    const Vec2 screen = Display::Current().Size();
    return {
        .device_model = device.Model,
        .device_vendor = device.GraphicsVendor,
        .screen_width = std::to_string(static_cast<int>(screen.x)),
        .os_version = device.OperatingSystem,
        .locale = locale,
        .screen_height = std::to_string(static_cast<int>(screen.y)),
        .os_name = device.OperatingSystem,
    };
}

// Text that raises a RecordError and a record that fails its own IsComplete both give none, so a
// session answer with an empty SessionID is treated like malformed text. Exceptions of other types
// pass through to the caller.
template <typename Answer>
std::optional<Answer> ReadAnswer(std::string_view text)
{
    try {
        const auto answer = FromJson<Answer>(text);
        return answer.IsComplete() ? std::optional(answer) : std::nullopt;
    } catch (const RecordError&) {
        return std::nullopt;
    }
}

} // namespace

RegisterDevice::RegisterDevice(const std::string& deviceID, const std::string& appID, const std::string& appVersion)
    : BaseServiceRequest(
          RegisterDeviceEndpoint,
          RegisterDeviceData{.app_version = appVersion, .device_udid = deviceID, .app_id = appID}.ToString())
{
}

StartSession::StartSession(const std::string& locale)
    : BaseServiceRequest(StartSessionEndpoint, DescribeDevice(locale).ToString())
{
}

LoginUser::LoginUser() : BaseServiceRequest(LoginEndpoint) {}

RefreshAuthentication::RefreshAuthentication(const std::string& refresh_token)
    : BaseServiceRequest(RefreshEndpoint, Data{.refresh_token = refresh_token}.ToString())
{
}

std::optional<InstallationKey> InstallationKey::CreateFromJSON(std::string_view text)
{
    return ReadAnswer<InstallationKey>(text);
}

std::optional<SessionKey> SessionKey::CreateFromJSON(std::string_view text)
{
    return ReadAnswer<SessionKey>(text);
}

std::optional<LoginResult> LoginResult::CreateFromJSON(std::string_view text)
{
    return ReadAnswer<LoginResult>(text);
}

} // namespace Quorrel::GameServices
