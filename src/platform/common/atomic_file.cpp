/*
 * Writes the bytes to a neighbouring temporary file, syncs it and then renames it over the target,
 * so the target's name leads to whole content at every step. Each step goes through `perform`,
 * which turns a failure into a removed temporary and an exception.
 */
#include "platform/common/atomic_file.h"

#include "platform/common/file_descriptor.h"

#include <cerrno>
#include <cstdio>
#include <system_error>

namespace Platform {

void ReplaceFile(const std::filesystem::path& path, std::string_view bytes, std::optional<WriteStep> failAt)
{
    // In the target's own folder, as a rename cannot cross file systems.
    const std::filesystem::path temporary = path.string() + ".tmp";
    const auto perform = [&](WriteStep step, const auto& succeeds) {
        if (step != failAt && succeeds())
            return;
        // Taken before `unlink`, which may overwrite `errno`.
        const int error = step == failAt ? ENOSPC : errno;
        ::unlink(temporary.c_str());
        throw std::system_error(error, std::generic_category());
    };

    std::optional<FileDescriptor> file;
    perform(WriteStep::Create,
            [&] { return file.emplace(temporary, O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW).Get() >= 0; });
    perform(WriteStep::Write, [&] { return file->WriteAll(bytes); });
    perform(WriteStep::Sync, [&] { return ::fsync(file->Get()) == 0; });
    perform(WriteStep::Rename, [&] { return std::rename(temporary.c_str(), path.c_str()) == 0; });

    // Makes the rename last. Some file systems cannot sync a folder, and the file is whole either way.
    ::fsync(FileDescriptor(path.parent_path(), O_RDONLY | O_DIRECTORY).Get());
}

} // namespace Platform
