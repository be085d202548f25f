// Replacing a file so that a kill, a power cut or a full disk leaves either the old content or the new.

#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace Platform {

enum class WriteStep { Create, Write, Sync, Rename };

/// The file is for its owner only. Throws `std::system_error`; `failAt` makes that step fail as on a full disk.
void ReplaceFile(const std::filesystem::path& path, std::string_view bytes, std::optional<WriteStep> failAt = {});

} // namespace Platform
