// A desktop asks the player for no permissions.

#pragma once

#include "platform/permissions.h"

namespace Platform {

class DesktopPermissions final : public Permissions {
public:
    bool IsGranted(const std::string&) const override { return true; }
    void Request(const std::string&) override {}
};

} // namespace Platform
