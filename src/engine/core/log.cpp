/*
 * Writes log lines to standard error and to listeners, turns escaped exceptions into faults, and
 * makes type names readable. The level functions all end in Write, which checks the switches and
 * then holds one lock while it prints and calls the listeners. The switches, the lock and the list
 * of listeners live in a single Sink.
 */
#include "engine/core/log.h"

#include "engine/data/strings.h"

#include <cxxabi.h>
#include <fmt/format.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <vector>

inline namespace Engine {
namespace {

/// Standard error belongs to the process, so this outlives any one run of the app.
struct Sink {
    // Both switches are atomic because they are read without the mutex; either one turns logging
    // on.
    std::atomic<bool> Enabled = true;
    std::atomic<bool> Forced = false;
    /// Recursive, because a listener may log.
    std::recursive_mutex Mutex;
    // Not owned: each listener adds itself when constructed and takes itself out when destroyed,
    // under the mutex.
    std::vector<const LogListener*> Listeners;
};

Sink& TheSink()
{
    // Built on first use, so logging works even during static initialisation.
    static Sink sink;
    return sink;
}

void Write(LogLevel level, std::string_view label, std::string_view message)
{
    // Relies on the order of LogLevel: whatever is declared from Notice on ignores the switch.
    if (level < LogLevel::Notice && !IsLoggingEnabled())
        return;

    Sink& sink = TheSink();
    const std::string line = fmt::format("{}: {}\n", label, message);
    const std::scoped_lock lock(sink.Mutex);
    std::fwrite(line.data(), 1, line.size(), stderr);
    // Goes by index and reads the size anew, because a callback may add a listener and so
    // reallocate the vector. The newcomer hears the current line too.
    for (size_t index = 0; index < sink.Listeners.size(); ++index)
        sink.Listeners[index]->Callback(level, message);
}

} // namespace

void LogInfo(std::string_view message)
{
    Write(LogLevel::Info, "info", message);
}

void LogWarning(std::string_view message)
{
    Write(LogLevel::Warning, "warning", message);
}

void LogError(std::string_view message)
{
    Write(LogLevel::Error, "error", message);
}

void LogNotice(std::string_view message)
{
    Write(LogLevel::Notice, "notice", message);
}

void LogFault(std::string_view message)
{
    Write(LogLevel::Fault, "fault", message);
}

void LogException(const std::exception& exception)
{
    LogError(exception.what());
}

// An empty `work` throws std::bad_function_call inside the try, so it is also logged as a fault
// and answers false.
bool RunGuarded(const std::function<void()>& work)
{
    try {
        work();
        return true;
    } catch (const std::exception& exception) {
        LogFault(exception.what());
    } catch (...) {
        LogFault("An exception of an unknown type was thrown");
    }
    return false;
}

void SetLoggingEnabled(bool enabled)
{
    TheSink().Enabled = enabled;
}

bool IsLoggingEnabled()
{
    return TheSink().Enabled || TheSink().Forced;
}

void SetLoggingForced(bool forced)
{
    TheSink().Forced = forced;
}

LogListener::LogListener(std::function<void(LogLevel, std::string_view)> callback) : Callback(std::move(callback))
{
    const std::scoped_lock lock(TheSink().Mutex);
    TheSink().Listeners.push_back(this);
}

LogListener::~LogListener()
{
    // Waits for a line that another thread is still delivering, so the callback is not destroyed
    // while it runs there.
    const std::scoped_lock lock(TheSink().Mutex);
    std::erase(TheSink().Listeners, this);
}

std::string FullTypeName(const std::type_info& type)
{
    // The demangled name is allocated with malloc, hence std::free. On failure the pointer is null
    // and the raw name is used.
    const std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                          std::free);
    const std::string name = readable ? readable.get() : type.name();
    return ReplaceAll(ReplaceAll(name, "(anonymous namespace)::", ""), "::", ".");
}

std::string ShortTypeName(const std::type_info& type)
{
    const std::string name = FullTypeName(type);
    // Searching back from the first "<" skips dots in template arguments: "A.Box<B.C>" gives
    // "Box<B.C>". Without a "<" the whole name is searched.
    const size_t dot = name.rfind('.', name.find('<'));
    return dot == std::string::npos ? name : name.substr(dot + 1);
}

} // namespace Engine
