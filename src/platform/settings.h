// What an operator chooses: hosts, links, tokens, pins. Every key is in content/settings.json with its shipped value.

#pragma once

#include "engine/core/service.h"
#include "engine/data/json.h"

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Platform {

/// Its message is one line that names the file or the key.
class SettingsError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Settings final : public Service<Settings> {
public:
    /// Each key of `overlayFile` (empty for none) replaces the shipped one; null unsets it. Throws `SettingsError` for
    /// a file that cannot be read, is no JSON object, or gives a key a value of another kind than the shipped one.
    explicit Settings(const std::filesystem::path& overlayFile = {});

    /// `T` is anything that a record's field can be. An unset key gives `fallback`.
    template <typename T>
    T Get(std::string_view key, T fallback = {}) const
    {
        try {
            return FromJsonTree(Values_[key], std::move(fallback));
        } catch (const RecordError& error) {
            Reject(key, error);
        }
    }

    std::string Text(std::string_view key) const { return Get<std::string>(key); }

    /// For this run only.
    void Set(std::string_view key, Json value) { Values_.Set(key, std::move(value)); }

private:
    [[noreturn]] static void Reject(std::string_view key, const RecordError& error);
    void Overlay(const std::filesystem::path& file);

    Json Values_;
};

} // namespace Platform
