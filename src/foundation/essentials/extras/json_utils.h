// Records as JSON files that people can read.

#pragma once

#include "engine/data/json.h"
#include "platform/storage.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Quorrel::Essentials::JSONUtils {

inline constexpr char INDENT_STRING[] = "\t";

/// Lays out compact JSON with a line to each member and item. Throws `std::out_of_range` at a bracket that closes
/// nothing.
std::string FormatJson(std::string_view str);

/// None when the file is missing, or cannot be read as a `T`.
template <typename T>
std::optional<T> LoadInfo(const std::filesystem::path& path)
{
    try {
        const std::optional<std::string> text = Platform::Storage::Current().Read(absolute(path));
        return text ? std::optional(FromJson<T>(*text)) : std::nullopt;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

/// Throws `std::system_error` when the file cannot be written.
template <typename T>
void SaveInfo(T data, const std::filesystem::path& path)
{
    Platform::Storage::Current().WriteNow(absolute(path), FormatJson(ToJson(data)));
}

} // namespace Quorrel::Essentials::JSONUtils
