/*
 * Queues writes for one worker thread, which replaces the files one at a time. Methods that touch
 * a file at once go through `Settle` first, so they see it after its queued writes. `Mutex_`
 * guards the queue, the name of the file being written and the failures, and `Changed_` wakes both
 * the worker and those who wait for it. Failures are collected on the worker and logged through
 * `Flush` or a call posted to the main queue.
 */
#include "platform/common/folder_storage.h"

#include "engine/core/log.h"
#include "engine/data/files.h"

#include <fmt/format.h>
#include <sys/file.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <system_error>
#include <utility>

namespace Platform {
namespace {

namespace fs = std::filesystem;

[[noreturn]] void ThrowFolderError(const fs::path& folder, int error)
{
    throw std::system_error(error, std::generic_category(), "Cannot use the folder " + folder.string());
}

/// A folder that is already there keeps its permissions: it may be one that the player shares on purpose.
fs::path MakePrivateFolder(const fs::path& wanted)
{
    fs::path folder = fs::absolute(wanted);
    // For "a/b/" the parent is "a/b" itself, so without this the next step would create the folder
    // with default permissions.
    if (!folder.has_filename())
        folder = folder.parent_path();

    std::error_code reportedBelow;
    fs::create_directories(folder.parent_path(), reportedBelow);
    // A plain file of that name also gives `EEXIST`; the constructor's `O_DIRECTORY` then refuses
    // it.
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST)
        ThrowFolderError(folder, errno);
    return folder;
}

} // namespace

// The lock is on the folder itself, so it works when that is read-only and leaves nothing behind after a kill.
FolderStorage::FolderStorage(const Path& folder)
    : Folder_(MakePrivateFolder(folder)), Lock_(Folder_, O_RDONLY | O_DIRECTORY)
{
    if (Lock_.Get() < 0)
        ThrowFolderError(Folder_, errno);
    if (::flock(Lock_.Get(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK)
        throw std::runtime_error("Another copy of Ploventa is already running on " + Folder_.string());
    Worker_ = std::jthread([this](const std::stop_token& stop) { Work(stop); });
}

FolderStorage::~FolderStorage()
{
    // Logs the last failures here, without waiting for the main queue to run the posted report.
    Flush();
}

void FolderStorage::Write(const Path& file, Producer produce)
{
    // The failure step is copied, so a later `FailAt` does not reach jobs already queued.
    Job job{Folder_ / file, std::move(produce), FailAt_};
    const std::scoped_lock lock(Mutex_);
    // Only the newest content counts, so an earlier job for the file is dropped and its producer
    // never runs. A write under way is no longer in the queue and finishes first.
    std::erase_if(Jobs_, [&](const Job& earlier) { return earlier.File == job.File; });
    Jobs_.push_back(std::move(job));
    Changed_.notify_all();
}

void FolderStorage::Flush()
{
    {
        std::unique_lock lock(Mutex_);
        // The queue is already empty while its last job is being written, so both must be checked.
        Changed_.wait(lock, [this] { return Jobs_.empty() && !Writing_; });
    }
    ReportFailures();
}

std::optional<std::string> FolderStorage::Read(const Path& file)
{
    const Path path = Settle(file);
    return fs::exists(path) ? std::optional(ReadFile(path)) : std::nullopt;
}

void FolderStorage::WriteNow(const Path& file, std::string_view bytes)
{
    ReplaceFile(Settle(file), bytes, FailAt_);
}

void FolderStorage::Append(const Path& file, std::string_view bytes)
{
    // A queued replacement must land first, or its rename would drop what is appended here.
    const FileDescriptor opened(Settle(file), O_WRONLY | O_CREAT | O_APPEND);
    if (opened.Get() < 0 || !opened.WriteAll(bytes))
        throw std::system_error(errno, std::generic_category(), file.native());
}

void FolderStorage::Remove(const Path& file)
{
    fs::remove(Settle(file));
}

void FolderStorage::CreateFolder(const Path& folder)
{
    MakePrivateFolder(Folder_ / folder);
}

void FolderStorage::SetAside(const Path& file, std::string_view reason)
{
    const std::string path = Settle(file).string();
    std::error_code error;
    std::string aside = path + ".damaged";
    // Tries ".damaged", then ".damaged-2", ".damaged-3" and so on, so earlier copies are kept. A
    // failed check counts as a free name.
    for (int copy = 2; fs::exists(aside, error); ++copy)
        aside = fmt::format("{}.damaged-{}", path, copy);

    fs::rename(path, aside, error);
    LogNotice(fmt::format("{} cannot be used ({}) and {}", path, reason,
                          error ? "could not be moved aside: " + error.message() : "was moved to " + aside));
}

Storage::Path FolderStorage::Settle(const Path& file)
{
    Path path = Folder_ / file;
    std::unique_lock lock(Mutex_);
    // Waits for this file alone; jobs for other files may still be pending.
    Changed_.wait(lock, [&] { return Writing_ != path && std::ranges::find(Jobs_, path, &Job::File) == Jobs_.end(); });
    return path;
}

void FolderStorage::Work(const std::stop_token& stop)
{
    std::unique_lock lock(Mutex_);
    // After a stop request the wait still answers true while jobs remain, so the queue is emptied
    // before the thread ends.
    while (Changed_.wait(lock, stop, [this] { return !Jobs_.empty(); })) {
        Job job = std::move(Jobs_.front());
        Jobs_.pop_front();
        // Set under the same lock as the removal, so a waiter finds the file either queued or
        // being written until it is done.
        Writing_ = job.File;

        // Writing is slow, and other threads can queue jobs meanwhile.
        lock.unlock();
        Perform(std::move(job));
        lock.lock();

        Writing_.reset();
        Changed_.notify_all();
    }
}

void FolderStorage::Perform(Job job)
{
    try {
        // The producer runs on this thread, and an exception from it is recorded like a failed
        // write.
        ReplaceFile(job.File, job.Produce(), job.FailAt);
    } catch (const std::exception& error) {
        {
            const std::scoped_lock lock(Mutex_);
            Failures_.push_back(fmt::format("Could not save {}: {}", job.File.string(), error.what()));
        }
        Main_.Post([self = Ref(*this)] {
            if (self)
                self->ReportFailures();
        });
    }
}

void FolderStorage::ReportFailures()
{
    std::unique_lock lock(Mutex_);
    // Emptied in the same step, so a failure is logged once whether `Flush` or the posted call
    // comes first.
    const std::vector<std::string> failures = std::exchange(Failures_, {});
    lock.unlock();
    for (const std::string& failure : failures)
        LogFault(failure);
}

} // namespace Platform
