// The back ends of the analytics hub.

#pragma once

#include "engine/scene/component.h"
#include "foundation/analytics/logger_parameter.h"

#include <optional>

namespace Brevanto::Analytics {

class AnalyticsLogger : public Component {
public:
    /// Neither changes what is sent.
    bool showEventsOnConsole = true;
    bool dontSendEventsOnEditor = true;

    void Describe(Fields& fields) override
    {
        fields("showEventsOnConsole", showEventsOnConsole)("dontSendEventsOnEditor", dontSendEventsOnEditor);
    }

    virtual void LogScreen(std::string_view screenName) = 0;
    virtual void LogEvent(std::string_view name) = 0;
    virtual void LogEvent(std::string_view name, const LoggerParameters& parameters) = 0;
};

/// Sends to the mobile-services suite, whatever became of its dependency check.
class MobileServicesLogger final : public AnalyticsLogger {
public:
    void LogScreen(std::string_view screenName) override;
    void LogEvent(std::string_view name) override;
    void LogEvent(std::string_view name, const LoggerParameters& parameters) override;
};

/// Sends to the social-network client. Events are dropped until that has initialised.
class SocialNetworkLogger final : public AnalyticsLogger {
public:
    void LogScreen(std::string_view) override {}
    void LogEvent(std::string_view name) override;
    /// Throws when two parameters share a name.
    void LogEvent(std::string_view name, const LoggerParameters& parameters) override;

    void LogSocialEvent(std::string_view name, std::optional<float> valueToSum,
                        const Platform::EventParameters& parameters);
};

} // namespace Brevanto::Analytics
