// An open file, closed with its owner.

#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>

namespace Platform {

class FileDescriptor {
public:
    /// A file that this creates is for its owner only. On failure `Get` is negative and `errno` says why.
    FileDescriptor(const std::filesystem::path& path, int flags)
        : Number_(::open(path.c_str(), flags | O_CLOEXEC, 0600))
    {
    }

    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    ~FileDescriptor()
    {
        if (Number_ >= 0)
            ::close(Number_);
    }

    int Get() const { return Number_; }

private:
    const int Number_;
};

} // namespace Platform
