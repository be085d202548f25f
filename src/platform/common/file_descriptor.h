// An open file, closed with its owner.

#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <string_view>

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

    bool WriteAll(std::string_view bytes) const
    {
        while (!bytes.empty()) {
            const ssize_t written = ::write(Number_, bytes.data(), bytes.size());
            if (written >= 0)
                bytes.remove_prefix(static_cast<size_t>(written));
            else if (errno != EINTR)
                return false;
        }
        return true;
    }

private:
    const int Number_;
};

} // namespace Platform
