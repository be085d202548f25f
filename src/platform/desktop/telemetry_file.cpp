/*
 * Turns each event into a line of JSON and appends it to the current file, which is first moved
 * aside if the line would overfill it. The size is read from the disk at each call.
 */
#include "platform/desktop/telemetry_file.h"

#include "engine/core/log.h"
#include "platform/clock.h"
#include "platform/common/file_descriptor.h"

#include <fmt/format.h>

namespace Platform {

void TelemetryFile::Append(std::string_view kind, std::string_view name, Json parameters) const
{
    Json event = Json::Object(
        {{"time", Clock::Current().UtcNow().ToIso() + 'Z'}, {"kind", std::string(kind)}, {"name", std::string(name)}});
    if (!parameters.IsNull())
        event.Set("params", std::move(parameters));
    if (!AppendLine(event.Dump() + '\n'))
        LogWarning(fmt::format("Could not record the event \"{}\"", name));
}

bool TelemetryFile::AppendLine(const std::string& line) const
{
    // Such a line would not fit even in an empty file.
    if (line.size() > MaxBytes_)
        return false;

    const std::filesystem::path path = Folder_ / Name;
    std::error_code error;
    // A missing file sets the error and skips the move. With a limit of 1000, 900 + 100 still fits
    // and 900 + 101 moves the file.
    if (const uintmax_t size = std::filesystem::file_size(path, error); !error && size + line.size() > MaxBytes_) {
        std::filesystem::rename(path, Folder_ / OlderName, error);
        if (error)
            return false;
    }

    // Not synced: a lost event costs nothing, and a frame must not wait for the disk.
    const FileDescriptor file(path, O_WRONLY | O_CREAT | O_APPEND);
    // A partial write counts as a failure too.
    return file.Get() >= 0 && ::write(file.Get(), line.data(), line.size()) == std::ssize(line);
}

} // namespace Platform
