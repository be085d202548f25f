/*
 * Builds the settings in two layers: the shipped JSON, then an optional overlay that replaces it
 * key by key. File, parse and type errors are turned into `SettingsError` with the file or the key
 * in front.
 */
#include "platform/settings.h"

#include "engine/core/log.h"
#include "engine/data/content.h"
#include "engine/data/files.h"

#include <fmt/format.h>

#include <system_error>

namespace Platform {
namespace {

Json ReadObject(const std::filesystem::path& file)
{
    try {
        return Json::Parse(ReadFile(file)).AsObject();
    } catch (const std::system_error& error) {
        throw SettingsError(fmt::format("{}: {}", file.string(), error.code().message()));
    } catch (const RecordError& error) {
        throw SettingsError(fmt::format("{}: {}", file.string(), error.what()));
    }
}

// Null would fall through to "an object", so `Overlay` rules it out on both sides before
// comparing.
std::string_view KindOf(const Json& value)
{
    if (value.IsBool())
        return "true or false";
    if (value.IsNumber())
        return "a number";
    if (value.IsText())
        return "a text";
    return value.IsList() ? "a list" : "an object";
}

} // namespace

Settings::Settings(const std::filesystem::path& overlayFile) : Values_(ReadObject(ContentPath("settings.json")))
{
    if (!overlayFile.empty())
        Overlay(overlayFile);
}

void Settings::Overlay(const std::filesystem::path& file)
{
    const Json overlay = ReadObject(file);
    for (const auto& [key, value] : overlay.AsObject()) {
        const Json& shipped = Values_[key];
        // An unknown key is logged and still set. Null on either side skips the kind check: the
        // overlay may unset a key, and one shipped as null has no kind to match. A shipped 80
        // overlaid with the text "80" is refused.
        if (!Values_.Has(key))
            LogNotice(fmt::format("{}: there is no setting \"{}\"", file.string(), key));
        else if (!shipped.IsNull() && !value.IsNull() && KindOf(value) != KindOf(shipped))
            throw SettingsError(fmt::format("{}: \"{}\" must be {}", file.string(), key, KindOf(shipped)));
        Values_.Set(key, value);
    }
}

void Settings::Reject(std::string_view key, const RecordError& error)
{
    // Never returns, which lets `Get` end in its catch block without a value.
    throw SettingsError(fmt::format("setting \"{}\": {}", key, error.what()));
}

} // namespace Platform
