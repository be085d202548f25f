// Permissions that the caller grants.

#pragma once

#include "platform/journal.h"
#include "platform/permissions.h"

#include <set>

namespace Platform {

/// A prompt is a journal entry of the kind "permission". Pausing and resuming the app around it is the caller's part.
class ScriptedPermissions final : public Permissions {
public:
    bool IsGranted(const std::string& permission) const override { return Granted.contains(permission); }
    void Request(const std::string& permission) override { Journal::Current().Record("permission", permission); }

    std::set<std::string> Granted;
};

} // namespace Platform
