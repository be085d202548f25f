// A new, empty folder that goes with its owner.

#pragma once

#include <filesystem>
#include <string_view>

class TempFolder {
public:
    TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder();

    /// Makes a file, and the folders that lead to it, and answers its full path.
    std::filesystem::path Put(const std::filesystem::path& relative, std::string_view bytes) const;

    const std::filesystem::path Path;
};
