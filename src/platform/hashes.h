// The digests that peers and cache names ask for. Both answer raw bytes: see `ToHex` and `ToBase64`.

#pragma once

#include "engine/core/service.h"

#include <string>
#include <string_view>

namespace Platform {

class Hashes : public Service<Hashes> {
public:
    virtual std::string Md5(std::string_view bytes) const = 0;
    virtual std::string HmacSha1(std::string_view key, std::string_view message) const = 0;
};

} // namespace Platform
