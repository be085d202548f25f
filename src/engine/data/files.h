// Reading and writing a whole file.

#pragma once

#include <filesystem>
#include <string>
#include <string_view>

inline namespace Engine {

/// Throws `std::system_error`, whose code tells a missing file from one that cannot be read.
std::string ReadFile(const std::filesystem::path& path);

/// For the output of a tool; what the app keeps goes through `Platform::Storage`. Throws `std::system_error`.
void WriteFile(const std::filesystem::path& path, std::string_view bytes);

} // namespace Engine
