// Handing a link to the player's browser or mail program.

#pragma once

#include "engine/core/service.h"

#include <string>

namespace Platform {

class Links : public Service<Links> {
public:
    /// Takes web and mail links only, since another scheme could open a local file or start a program. Any other
    /// link, or an empty one, is logged and not opened.
    void Open(const std::string& url);

protected:
    virtual void Launch(const std::string& url) = 0;
};

} // namespace Platform
