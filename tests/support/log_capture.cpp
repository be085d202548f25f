/*
 * Collects log lines with their levels as `Keep` receives them, and answers questions about them
 * under one mutex.
 */
#include "support/log_capture.h"

#include <algorithm>

std::vector<std::string> LogCapture::Lines(std::optional<LogLevel> level) const
{
    const std::scoped_lock lock(Mutex_);
    std::vector<std::string> lines;
    for (const auto& [lineLevel, line] : Lines_) {
        if (!level || lineLevel == level)
            lines.push_back(line);
    }
    return lines;
}

bool LogCapture::Contains(std::string_view text) const
{
    // Takes no lock itself: `Lines` locks and returns a copy, and the mutex cannot be locked twice
    // by one thread.
    return std::ranges::any_of(Lines(), [text](const std::string& line) { return line.find(text) != line.npos; });
}

void LogCapture::Clear()
{
    const std::scoped_lock lock(Mutex_);
    Lines_.clear();
}

void LogCapture::Keep(LogLevel level, std::string_view line)
{
    const std::scoped_lock lock(Mutex_);
    Lines_.emplace_back(level, line);
}
