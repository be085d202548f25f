/*
 * Turns relative content names into paths and file text. A name is checked first, then tried
 * against a shared list of live overlays, and falls back to the shipped folder. Reading and
 * existence tests go through that same lookup, so an overlay affects them from its construction to
 * its destruction.
 */
#include "engine/data/content.h"

#include "engine/data/files.h"

#include <fmt/format.h>

#include <algorithm>
#include <system_error>
#include <vector>

inline namespace Engine {
namespace {

namespace fs = std::filesystem;

/// Newest first.
std::vector<const ContentOverlay*>& Overlays()
{
    static std::vector<const ContentOverlay*> overlays;
    return overlays;
}

bool Exists(const fs::path& path)
{
    // With an error code, a path that cannot be examined counts as absent instead of throwing.
    std::error_code unreadable;
    return fs::exists(path, unreadable);
}

/// Some names are built from saved or remote values, which must not reach the rest of the disk.
bool StaysInside(const fs::path& relative)
{
    // Whole components are compared, so "a..b" passes and "a/../b" does not. An absolute name is
    // refused because `/` would let it replace the folder it is appended to.
    return relative.is_relative() && std::find(relative.begin(), relative.end(), "..") == relative.end();
}

} // namespace

ContentError::ContentError(std::string_view file, int line, std::string_view problem)
    : std::runtime_error(line > 0 ? fmt::format("{}:{}: {}", file, line, problem)
                                  : fmt::format("{}: {}", file, problem)),
      Line_(line)
{
}

const fs::path& ShareFolder()
{
    // Resolved once: a program at /opt/x/bin/game gives /opt/x/share/ploventa.
    static const fs::path folder = fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "share/ploventa";
    return folder;
}

fs::path ContentPath(std::string_view relative)
{
    if (!StaysInside(relative))
        throw ContentError(relative, 0, "the name leads out of the content folder");
    for (const ContentOverlay* overlay : Overlays()) {
        if (fs::path path = overlay->Folder / relative; Exists(path))
            return path;
    }
    // Existence is not tested here, so a missing file shows up when it is opened.
    return ShareFolder() / "content" / relative;
}

bool ContentExists(std::string_view relative)
{
    // The name is tested first because `ContentPath` throws on one that leads outside.
    return StaysInside(relative) && Exists(ContentPath(relative));
}

std::string ReadContent(std::string_view relative)
{
    try {
        return ReadFile(ContentPath(relative));
    } catch (const std::system_error& error) {
        throw ContentError(relative, 0, error.code().message());
    }
}

ContentOverlay::ContentOverlay(fs::path folder) : Folder(std::move(folder))
{
    Overlays().insert(Overlays().begin(), this);
}

ContentOverlay::~ContentOverlay()
{
    // Removal is by identity, so overlays may end in any order.
    std::erase(Overlays(), this);
}

} // namespace Engine
