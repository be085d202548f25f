// Where private storage lies unless the command line names another folder.

#pragma once

#include <filesystem>

namespace Platform {

std::filesystem::path UserDataFolder();

} // namespace Platform
