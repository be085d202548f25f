// What the log says while a test runs.

#pragma once

#include "engine/core/log.h"

#include <mutex>
#include <optional>
#include <string>
#include <vector>

class LogCapture {
public:
    /// The lines of one level, or of all, oldest first.
    std::vector<std::string> Lines(std::optional<LogLevel> level = {}) const;

    /// Whether any line holds `text`.
    bool Contains(std::string_view text) const;

    void Clear();

private:
    void Keep(LogLevel level, std::string_view line);

    mutable std::mutex Mutex_;
    std::vector<std::pair<LogLevel, std::string>> Lines_;
    LogListener Listener_{[this](LogLevel level, std::string_view line) { Keep(level, line); }};
};
