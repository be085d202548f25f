// The log. Lines go to standard error; any thread may write.

#pragma once

#include <exception>
#include <functional>
#include <string>
#include <string_view>
#include <typeinfo>

inline namespace Engine {

enum class LogLevel {
    Info,
    Warning,
    Error,
    /// Nothing is broken, but whoever runs the app must be told whatever the switch says: a damaged file was set aside.
    Notice,
    /// Something broke that must be seen whatever the switch says: an exception that reached the frame loop, a failed
    /// save, a content error.
    Fault,
};

void LogInfo(std::string_view message);
void LogWarning(std::string_view message);
void LogError(std::string_view message);
void LogNotice(std::string_view message);
void LogFault(std::string_view message);

/// Logs at `Error` level, for an exception that was expected and handled.
void LogException(const std::exception& exception);

/// Runs `work`; an exception from it is logged as a fault and goes no further. Answers whether it ran to its end.
bool RunGuarded(const std::function<void()>& work);

/// The app's switch. Off, only notices and faults are written or heard.
void SetLoggingEnabled(bool enabled);
bool IsLoggingEnabled();

/// Keeps logging on whatever the app's switch says (`--verbose`).
void SetLoggingForced(bool forced);

/// Hears every line that passes the switch, on the thread that wrote it, for as long as it lives.
class LogListener {
public:
    explicit LogListener(std::function<void(LogLevel, std::string_view)> callback);
    LogListener(const LogListener&) = delete;
    LogListener& operator=(const LogListener&) = delete;
    ~LogListener();

    const std::function<void(LogLevel, std::string_view)> Callback;
};

/// A type's name for messages, with its namespaces ("Quorrel.Essentials.Log") or without ("Log").
std::string FullTypeName(const std::type_info& type);
std::string ShortTypeName(const std::type_info& type);

} // namespace Engine
