// Reading a whole file.

#pragma once

#include <filesystem>
#include <string>

inline namespace Engine {

/// Throws `std::system_error`, whose code tells a missing file from one that cannot be read.
std::string ReadFile(const std::filesystem::path& path);

} // namespace Engine
