// The toolbox's debug log: to the engine's log, to a label on screen and to a file, as its template says.

#pragma once

#include "engine/data/ticks.h"
#include "engine/render/label.h"
#include "foundation/essentials/singleton.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Quorrel::Essentials {

struct LogEntry {
    Ticks timestamp;
    std::string message;
};

class Log final : public Singleton<Log> {
public:
    enum class LOG_PRIORITY { ALL, TEST, DEBUG, INFO, WARNING, ERROR, FATAL, NONE };
    enum class LOG_ORDER { NEW_TO_OLD, OLD_TO_NEW };
    using Content = std::vector<std::string>;

    static constexpr TemplateAttribute Attribute{.Name = "Log", .Persistent = true};

    static void Info(const Content& content) { UpdateLog(TransformToString(content), LOG_PRIORITY::INFO); }
    static void Warning(const Content& content) { UpdateLog(TransformToString(content), LOG_PRIORITY::WARNING); }
    static void Error(const Content& content) { UpdateLog(TransformToString(content), LOG_PRIORITY::ERROR); }
    static void Fatal(const Content& content) { UpdateLog(TransformToString(content), LOG_PRIORITY::FATAL); }

    static void AddToLog(const Content& str);
    static void AddToLog(std::string_view className, std::string_view function, std::string_view message,
                         const std::optional<std::string>& exception = {}, const std::optional<Content>& args = {});

    /// The priority decides only whether the console gets the text, and there it is always a plain line.
    static void UpdateLog(const std::string& str, LOG_PRIORITY priority);

    /// These go straight to the console.
    static void Debug(const Content& content);
    static void AddToDebug(std::string_view str) { LogInfo(str); }
    static void WriteToConsole(std::string_view content, LOG_PRIORITY priority);

    /// Looks the tag up and writes nothing.
    static void Test(std::string_view tag, const Content& content);
    static bool ContainsTag(std::string_view tag);

    static std::string TimeStamp();
    static std::string TransformToString(const Content& content);
    static std::string PrepareMessageForServer(std::string_view str);

    static void WriteToUI(const std::string& str);
    /// Throws `std::system_error` when the file cannot be written.
    static void WriteToFile(const std::string& str);

    void Describe(Fields& fields) override;

    /// Separated by ";".
    std::string customTagsRaw;
    std::vector<std::string> customTags;

    bool useConsole = true;
    LOG_PRIORITY logPriorityConsole = LOG_PRIORITY::ALL;

    bool useUI = false;
    LOG_ORDER logOrder = LOG_ORDER::NEW_TO_OLD;
    Ref<Label> textLogUI;
    std::string str_log;
    bool updateUI = false;

    bool useFile = false;
    bool usePersitentDataPath = true;
    std::string log_file = "log.txt";

    // A template may set these; they steer nothing.
    bool isUIEnabled = true;
    bool isFileEnabled = true;
    bool isServerEnabled = false;
    bool isAnalyticsEnabled = false;
    bool useServer = false;
    bool useAnalytics = false;
    LOG_PRIORITY logPriorityUI = LOG_PRIORITY::INFO;
    LOG_PRIORITY logPriorityFile = LOG_PRIORITY::INFO;

private:
    void OnCreated() override;
    void OnStart() override;
    void OnFixedStep() override;

    LOG_ORDER LogOrder_ = LOG_ORDER::NEW_TO_OLD;
};

NAME_ENUM(Log::LOG_PRIORITY, ALL, TEST, DEBUG, INFO, WARNING, ERROR, FATAL, NONE)
NAME_ENUM(Log::LOG_ORDER, NEW_TO_OLD, OLD_TO_NEW)

} // namespace Quorrel::Essentials
