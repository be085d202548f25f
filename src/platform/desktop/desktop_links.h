// Links open in whatever the desktop has chosen for them.

#pragma once

#include "platform/links.h"

namespace Platform {

class DesktopLinks final : public Links {
private:
    void Launch(const std::string& url) override;
};

} // namespace Platform
