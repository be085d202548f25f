/*
 * Passes analytics events on to two platform services, converting the hub's parameters to the
 * platform's form on the way. The mobile-services logger forwards directly, while the
 * social-network logger first rejects repeated parameter names and then checks that its client is
 * ready.
 */
#include "foundation/analytics/analytics_logger.h"

#include "platform/mobile_services.h"
#include "platform/social_network.h"

#include <algorithm>
#include <stdexcept>

namespace Brevanto::Analytics {
namespace {

using Platform::MobileServices;

// Keeps the order and any repeated names; checking for those is left to the caller.
Platform::EventParameters ToEventParameters(const LoggerParameters& parameters)
{
    Platform::EventParameters result;
    for (const LoggerParameter& parameter : parameters)
        result.emplace_back(parameter.parameterName, parameter.value);
    return result;
}

} // namespace

REGISTER_COMPONENT(MobileServicesLogger);
REGISTER_COMPONENT(SocialNetworkLogger);

void MobileServicesLogger::LogScreen(std::string_view screenName)
{
    // A screen view travels as an ordinary event with the screen name as its one parameter.
    LogEvent(MobileServices::ScreenViewEvent, {{MobileServices::ScreenNameParameter, screenName}});
}

void MobileServicesLogger::LogEvent(std::string_view name)
{
    MobileServices::Current().LogEvent(name);
}

void MobileServicesLogger::LogEvent(std::string_view name, const LoggerParameters& parameters)
{
    MobileServices::Current().LogEvent(name, ToEventParameters(parameters));
}

void SocialNetworkLogger::LogEvent(std::string_view name)
{
    // These events carry no value to sum; callers that have one use `LogSocialEvent` directly.
    LogSocialEvent(name, std::nullopt, {});
}

void SocialNetworkLogger::LogEvent(std::string_view name, const LoggerParameters& parameters)
{
    // Runs before the readiness check, so {"id", 1} with {"id", 2} throws even while the client is
    // not initialised. Each name is counted over the whole list, which suits short lists.
    for (const LoggerParameter& parameter : parameters) {
        if (std::ranges::count(parameters, parameter.parameterName, &LoggerParameter::parameterName) > 1)
            throw std::invalid_argument("The parameter \"" + parameter.parameterName + "\" is given twice");
    }
    LogSocialEvent(name, std::nullopt, ToEventParameters(parameters));
}

void SocialNetworkLogger::LogSocialEvent(std::string_view name, std::optional<float> valueToSum,
                                         const Platform::EventParameters& parameters)
{
    Platform::SocialNetwork& client = Platform::SocialNetwork::Current();
    // An event that comes too early is not queued, so it is not sent later either.
    if (client.IsInitialized())
        client.LogAppEvent(name, valueToSum, parameters);
}

} // namespace Brevanto::Analytics
