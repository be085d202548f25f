// The app's private folder. A file in it is always whole: the old content or the new, whatever happens mid-write.

#pragma once

#include "engine/core/service.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Platform {

/// Main thread only. A `file` is relative to the folder, or a full path. Writes happen off the frame, in order; every
/// other operation waits for the pending writes of its file, so they seem to have happened at once.
class Storage : public Service<Storage> {
public:
    using Path = std::filesystem::path;

    /// Runs, and is destroyed, on another thread, so it must own all that it reads.
    using Producer = std::function<std::string()>;

    virtual const Path& Folder() const = 0;
    /// For what can be fetched again. It may not exist yet.
    Path CacheFolder() const { return Folder() / "cache"; }

    /// Replaces the file. It does not throw: a failure leaves the old file and is logged as a fault. A write that a
    /// later one of the same file overtakes is skipped, `produce` and all.
    virtual void Write(const Path& file, Producer produce) = 0;
    void Write(const Path& file, std::string bytes);

    /// Returns once every write has reached the disk or been reported. The host calls it on pause and on quit.
    virtual void Flush() = 0;

    /// None when there is no such file. This and the rest of its group throw `std::system_error` when the disk refuses.
    virtual std::optional<std::string> Read(const Path& file) = 0;
    /// Blocks, for the caller who must know of a failure.
    virtual void WriteNow(const Path& file, std::string_view bytes) = 0;
    /// For logs: it is not synced, and a kill may cut it short.
    virtual void Append(const Path& file, std::string_view bytes) = 0;
    virtual void Remove(const Path& file) = 0;
    virtual void CreateFolder(const Path& folder) = 0;

    /// Keeps a file that cannot be used under a name of its own, for whoever can repair it, and logs why.
    virtual void SetAside(const Path& file, std::string_view reason) = 0;
};

inline void Storage::Write(const Path& file, std::string bytes)
{
    Write(file, [bytes = std::move(bytes)]() mutable { return std::move(bytes); });
}

} // namespace Platform
