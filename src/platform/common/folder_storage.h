// Private storage in a folder on disk, written by a thread of its own.

#pragma once

#include "engine/core/main_queue.h"
#include "engine/core/ref.h"
#include "platform/common/atomic_file.h"
#include "platform/common/file_descriptor.h"
#include "platform/storage.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

namespace Platform {

class FolderStorage final : public Storage, public Referable {
public:
    /// Creates the folder, for its owner only, when it is missing, and holds it until destroyed. Throws
    /// `std::runtime_error`, with one line for the player, when that fails or another copy of the app holds it.
    explicit FolderStorage(const Path& folder);
    ~FolderStorage() override;

    const Path& Folder() const override { return Folder_; }

    using Storage::Write;
    void Write(const Path& file, Producer produce) override;
    void Flush() override;
    std::optional<std::string> Read(const Path& file) override;
    void WriteNow(const Path& file, std::string_view bytes) override;
    void Append(const Path& file, std::string_view bytes) override;
    void Remove(const Path& file) override;
    void CreateFolder(const Path& folder) override;
    void SetAside(const Path& file, std::string_view reason) override;

    /// Makes the writes asked for from now on fail at that step; none lets them through again.
    void FailAt(std::optional<WriteStep> step) { FailAt_ = step; }

private:
    struct Job {
        Path File;
        Producer Produce;
        std::optional<WriteStep> FailAt;
    };

    /// Waits for the file's pending writes, and answers its full path.
    Path Settle(const Path& file);

    void Work(const std::stop_token& stop);
    void Perform(Job job);
    void ReportFailures();

    const Path Folder_;
    const FileDescriptor Lock_;
    MainQueue& Main_ = MainQueue::Current();
    std::optional<WriteStep> FailAt_;

    std::mutex Mutex_;
    std::condition_variable_any Changed_;
    std::deque<Job> Jobs_;
    std::optional<Path> Writing_;
    std::vector<std::string> Failures_;

    /// Last, so that it has ended before the rest is destroyed.
    std::jthread Worker_;
};

} // namespace Platform
