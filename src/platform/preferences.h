// A small store of named values that outlive the run.

#pragma once

#include "engine/core/service.h"
#include "engine/data/json.h"

#include <optional>
#include <string>
#include <string_view>

namespace Platform {

/// Kept in private storage, read on first use and written on every change. A value of another kind reads as absent.
class Preferences final : public Service<Preferences> {
public:
    int GetInt(std::string_view key, int fallback = 0);
    std::string GetText(std::string_view key, std::string fallback = {});

    void SetInt(std::string_view key, int value) { Set(key, value); }
    void SetText(std::string_view key, std::string value) { Set(key, std::move(value)); }

private:
    Json& Values();
    void Set(std::string_view key, Json value);

    std::optional<Json> Values_;
};

} // namespace Platform
