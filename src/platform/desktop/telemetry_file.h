// Where the desktop's telemetry ends: a file in private storage, one JSON object to a line.

#pragma once

#include "engine/data/json.h"

#include <cstdint>
#include <filesystem>
#include <string_view>

namespace Platform {

/// A full file takes the place of the one before it, so the two together never exceed twice `maxBytes`.
class TelemetryFile {
public:
    static constexpr const char* Name = "events.jsonl";
    static constexpr const char* OlderName = "events.1.jsonl";

    explicit TelemetryFile(std::filesystem::path folder, uintmax_t maxBytes = 256 * 1024)
        : Folder_(std::move(folder)), MaxBytes_(maxBytes)
    {
    }

    /// An event that cannot be written is dropped with a warning.
    void Append(std::string_view kind, std::string_view name, Json parameters) const;

private:
    bool AppendLine(const std::string& line) const;

    std::filesystem::path Folder_;
    uintmax_t MaxBytes_;
};

} // namespace Platform
