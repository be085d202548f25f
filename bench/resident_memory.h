// How much memory a running program holds.

#pragma once

#include <fmt/format.h>
#include <sys/types.h>

#include <fstream>

/// Its resident set, shared libraries included, as `top` shows it. A megabyte here is 1,024 × 1,024 bytes.
inline double ResidentMegabytes(pid_t process)
{
    std::ifstream status(fmt::format("/proc/{}/status", process));
    double kilobytes = 0;
    for (std::string word; status >> word;) {
        if (word == "VmRSS:" && status >> kilobytes)
            return kilobytes / 1024;
    }
    throw std::runtime_error("The program has ended");
}
