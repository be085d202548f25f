// What the player allows the app to use. A permission goes by its Android name.

#pragma once

#include "engine/core/service.h"

#include <string>

namespace Platform {

class Permissions : public Service<Permissions> {
public:
    virtual bool IsGranted(const std::string& permission) const = 0;

    /// Opens the system's prompt, which pauses the app. Once that resumes, `IsGranted` tells the answer.
    virtual void Request(const std::string& permission) = 0;
};

} // namespace Platform
