/*
 * Makes a uniquely named folder for a test, fills it on request and deletes it with its owner.
 */
#include "support/temp_folder.h"

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <system_error>

namespace {

std::string MakeFolder()
{
    std::string path = std::filesystem::temp_directory_path() / "ploventa-test-XXXXXX";
    // Writes the final name over the six X in place, so path holds the real folder afterwards.
    if (!::mkdtemp(path.data()))
        throw std::system_error(errno, std::generic_category(), path);
    return path;
}

} // namespace

TempFolder::TempFolder() : Path(MakeFolder()) {}

TempFolder::~TempFolder()
{
    // Taking the error here keeps a failed removal from throwing out of the destructor.
    std::error_code leftBehind;
    std::filesystem::remove_all(Path, leftBehind);
}

std::filesystem::path TempFolder::Put(const std::filesystem::path& relative, std::string_view bytes) const
{
    const std::filesystem::path file = Path / relative;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
    return file;
}
