// Handing a link to the player's browser or mail program.

#pragma once

#include "engine/core/service.h"

#include <string>
#include <string_view>

namespace Platform {

class Links : public Service<Links> {
public:
    /// Takes web and mail links only, since another scheme could open a local file or start a program. Any other
    /// link is logged and not opened. An empty one is a setting that was left unset, and is passed over.
    void Open(const std::string& url);
    /// For a page that ships with the game; `file` is relative to the content folder.
    void OpenShippedPage(std::string_view file);

protected:
    virtual void Launch(const std::string& url) = 0;
};

} // namespace Platform
