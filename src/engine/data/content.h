// Where authored data lives: found relative to the program, never to the working folder.

#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

inline namespace Engine {

/// A content file that is missing or wrong. The message starts with "file:line: " where the line is known.
class ContentError : public std::runtime_error {
public:
    ContentError(std::string_view file, int line, std::string_view problem);

    /// 0 when it is not known.
    int Line() const { return Line_; }

private:
    int Line_;
};

/// `../share/ploventa` from the program's folder. It holds `content/` and what the build adds (`icons/`, `sounds/`).
const std::filesystem::path& ShareFolder();

/// The place of a content file: in the newest `ContentOverlay` that has it, else in the shipped `content/`.
std::filesystem::path ContentPath(std::string_view relative);
bool ContentExists(std::string_view relative);

/// Throws `ContentError` when the file cannot be read.
std::string ReadContent(std::string_view relative);

/// Lays another folder over the shipped content for as long as it lives.
class ContentOverlay {
public:
    explicit ContentOverlay(std::filesystem::path folder);
    ContentOverlay(const ContentOverlay&) = delete;
    ContentOverlay& operator=(const ContentOverlay&) = delete;
    ~ContentOverlay();

    const std::filesystem::path Folder;
};

} // namespace Engine
