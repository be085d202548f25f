// Digests from Qt.

#pragma once

#include "platform/hashes.h"

namespace Platform {

// Keeps no state, so each call stands on its own and one instance can serve many callers.
class QtHashes final : public Hashes {
public:
    std::string Md5(std::string_view bytes) const override;
    std::string HmacSha1(std::string_view key, std::string_view message) const override;
};

} // namespace Platform
