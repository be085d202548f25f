// The save files, as a test reaches them with no game running.

#pragma once

#include "engine/data/json.h"

#include <filesystem>

inline constexpr const char* SaveNames[] = {"config_data", "stats_data",    "hint_data",  "daily",
                                            "random",      "settings_data", "settings",   "themes_data",
                                            "user_lvt",    "ServiceData",   "OfflineData"};

std::filesystem::path SavePath(const std::filesystem::path& folder, std::string_view name);

/// Null with no file. Throws for one that does not decode.
Json ReadSave(const std::filesystem::path& file);
std::string EncodeSave(const Json& record);

/// The names of the files that the game found damaged.
std::vector<std::string> FilesSetAside(const std::filesystem::path& folder);

/// Fills `folder` with the saves of a player who has a daily and a random game under way, and nothing else.
void CopyWellUsedSaves(const std::filesystem::path& folder);
