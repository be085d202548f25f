/*
 * Builds time-stamped text from messages and passes it to the console, a screen text and a file.
 * Both forms of AddToLog end in UpdateLog, which picks the outputs by the flags of the one shared
 * instance. Text for the screen only gathers in str_log, and OnFixedStep hands it to the text
 * field. Debug goes straight to the engine's log, past those flags.
 */
#include "foundation/essentials/extras/debug_log.h"

#include "engine/data/strings.h"
#include "platform/clock.h"
#include "platform/locale.h"
#include "platform/storage.h"

#include <fmt/format.h>

#include <algorithm>

namespace Quorrel::Essentials {
namespace {

std::string WrapEach(const Log::Content& items, std::string_view before, std::string_view after = "")
{
    std::string text;
    for (const std::string& item : items)
        text.append(before).append(item).append(after);
    return text;
}

} // namespace

REGISTER_COMPONENT(Log);

void Log::AddToLog(const Content& str)
{
    // A single item stays on the line of the time stamp; several follow on the next line, each
    // after a tab.
    UpdateLog(str.size() == 1 ? TransformToString(str) : TimeStamp() + "\n" + WrapEach(str, "\t"), LOG_PRIORITY::DEBUG);
}

void Log::AddToLog(std::string_view className, std::string_view function, std::string_view message,
                   const std::optional<std::string>& exception, const std::optional<Content>& args)
{
    std::string text = fmt::format("{}\n\t{}\t{}\t{}", TimeStamp(), className, function, message);
    if (exception)
        text += "\t" + *exception;
    if (args)
        text += "\tArgs:" + WrapEach(*args, "\t\t- ");
    UpdateLog(text + "\n", LOG_PRIORITY::DEBUG);
}

void Log::UpdateLog(const std::string& str, LOG_PRIORITY priority)
{
    const Log& log = Instance();
    // The priority is compared for the console alone; screen and file depend only on their flags.
    if (log.useConsole && priority >= log.logPriorityConsole)
        WriteToConsole(str, LOG_PRIORITY::DEBUG);
    if (log.useUI)
        WriteToUI(str);
    if (log.useFile)
        WriteToFile(str);
}

void Log::Debug(const Content& content)
{
    LogInfo(WrapEach(content, "", "\n"));
}

void Log::WriteToConsole(std::string_view content, LOG_PRIORITY priority)
{
    if (priority <= LOG_PRIORITY::INFO)
        LogInfo(content);
    else if (priority == LOG_PRIORITY::WARNING)
        LogWarning(content);
    else if (priority <= LOG_PRIORITY::FATAL)
        LogError(content);
}

void Log::Test(std::string_view tag, const Content&)
{
    if (!tag.empty())
        ContainsTag(tag);
}

bool Log::ContainsTag(std::string_view tag)
{
    const auto upper = [](std::string_view text) { return Platform::CurrentCulture().ToUpper(text); };
    // The stored tags pass through the same upper-casing as the one sought, so case does not
    // matter.
    return std::ranges::count(Instance().customTags, upper(tag), upper) > 0;
}

std::string Log::TimeStamp()
{
    return "[" + Platform::CurrentCulture().DateAndTime(Platform::Clock::Current().UtcNow()) + "]";
}

std::string Log::TransformToString(const Content& content)
{
    return TimeStamp() + WrapEach(content, content.size() == 1 ? " " : "\n\t");
}

std::string Log::PrepareMessageForServer(std::string_view str)
{
    // This is the separator that TransformToString puts before each of several items, so "a\n\tb"
    // becomes "a&&&b".
    return ReplaceAll(str, "\n\t", "&&&");
}

void Log::WriteToUI(const std::string& str)
{
    Log& log = Instance();
    // The newest entry goes on top for NEW_TO_OLD and at the bottom otherwise.
    log.str_log = log.LogOrder_ == LOG_ORDER::NEW_TO_OLD ? str + "\n" + log.str_log : log.str_log + "\n" + str;
    log.updateUI = true;
}

void Log::WriteToFile(const std::string& str)
{
    const Log& log = Instance();
    const std::filesystem::path file = log.log_file;
    // relative_path drops the root, so "/logs/a.txt" becomes "logs/a.txt"; without the flag, the
    // path is resolved against the working directory.
    Platform::Storage::Current().Append(log.usePersitentDataPath ? file.relative_path() : absolute(file), str + "\n");
}

void Log::Describe(Fields& fields)
{
    fields("customTagsRaw", customTagsRaw)("useConsole", useConsole)("logPriorityConsole", logPriorityConsole);
    fields("useUI", useUI)("logOrder", logOrder)("textLogUI", textLogUI);
    fields("useFile", useFile)("usePersitentDataPath", usePersitentDataPath)("log_file", log_file);
    fields("isUIEnabled", isUIEnabled)("isFileEnabled", isFileEnabled)("isServerEnabled", isServerEnabled);
    fields("isAnalyticsEnabled", isAnalyticsEnabled)("useServer", useServer)("useAnalytics", useAnalytics);
    fields("logPriorityUI", logPriorityUI)("logPriorityFile", logPriorityFile);
}

void Log::OnCreated()
{
    Singleton::OnCreated();
    // A second Log stops here, before it could blank a text field that the first one is using.
    if (Existing() != this)
        return;
    if (textLogUI)
        textLogUI->SetText("");
    customTags = Split(customTagsRaw, ';');
    // Doubled or trailing semicolons leave empty tags: "A;;B;" must come down to "A" and "B".
    std::erase(customTags, "");
    LogInfo("Custom Tags [" + customTagsRaw + "]\n" + WrapEach(customTags, " - ", "\n"));
}

void Log::OnStart()
{
    // WriteToUI goes by this copy, not by logOrder itself. Screen text gathered before this step
    // is discarded.
    LogOrder_ = logOrder;
    str_log.clear();
}

void Log::OnFixedStep()
{
    if (updateUI && textLogUI)
        textLogUI->SetText(str_log);
}

} // namespace Quorrel::Essentials
