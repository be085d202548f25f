/*
 * Reads and writes whole files through C streams, turning failures into exceptions that carry the
 * error number and the path.
 */
#include "engine/data/files.h"

#include <cerrno>
#include <cstdio>
#include <memory>
#include <system_error>

inline namespace Engine {

std::string ReadFile(const std::filesystem::path& path)
{
    const auto close = [](std::FILE* file) { std::fclose(file); };
    const std::unique_ptr<std::FILE, decltype(close)> file(std::fopen(path.c_str(), "rbe"));
    std::string bytes;
    if (file) {
        // The size only reserves memory; the loop reads until the stream ends, so a wrong or
        // unavailable size does no harm.
        std::error_code noSize;
        if (const uintmax_t size = std::filesystem::file_size(path, noSize); !noSize)
            bytes.reserve(size);
        char block[16384];
        while (const size_t count = std::fread(block, 1, sizeof block, file.get()))
            bytes.append(block, count);
    }
    // A read loop also stops on an error, which only `ferror` tells from the end of the file.
    if (!file || std::ferror(file.get())) {
        // Copied before building the path string, which could change `errno`.
        const int error = errno;
        throw std::system_error(error, std::generic_category(), path.string());
    }
    return bytes;
}

void WriteFile(const std::filesystem::path& path, std::string_view bytes)
{
    std::FILE* file = std::fopen(path.c_str(), "wbe");
    const bool written = file && std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    // Closing flushes the buffer, so a full disk may be reported only here. It also runs after a
    // short write, so the stream is not leaked.
    const bool closed = file && std::fclose(file) == 0;
    if (!written || !closed) {
        const int error = errno;
        throw std::system_error(error, std::generic_category(), path.string());
    }
}

} // namespace Engine
