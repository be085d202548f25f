// The form of a save file: compact JSON, as Base64, with each byte offset by a small repeating counter.
//
// The scrambling keeps a save from being read or edited at a glance. It is no protection for a secret.

#pragma once

#include "platform/storage.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Quorrel::Essentials::SaveFile {

/// `<fileName>.dat` in private storage, or in a folder of it. Throws `std::invalid_argument` for a name that is a path.
std::filesystem::path PathOf(std::string_view fileName);
std::filesystem::path PathOf(std::string_view folderName, std::string_view fileName);

std::string Encode(std::string bytes);
std::string Decode(std::string bytes);

/// The file's JSON text, pending writes included; none when there is no file. Throws when it cannot be read or decoded.
std::optional<std::string> Read(const std::filesystem::path& path);

/// The JSON text is produced, encoded and written off the frame. A failure is logged as a fault.
void Write(const std::filesystem::path& path, Platform::Storage::Producer json);
void Write(const std::filesystem::path& path, std::string json);

/// A failure is logged.
void Delete(const std::filesystem::path& path);

} // namespace Quorrel::Essentials::SaveFile
