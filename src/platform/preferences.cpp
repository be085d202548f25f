/*
 * Keeps named values in one JSON document. The first access parses the file into memory, reads are
 * answered from that copy, and each change writes the whole document back.
 */
#include "platform/preferences.h"

#include "platform/storage.h"

#include <utility>

namespace Platform {
namespace {

constexpr const char* FileName = "preferences.json";

Json ReadValues()
{
    try {
        return Json::Parse(Storage::Current().Read(FileName).value_or("{}")).AsObject();
    } catch (const std::exception& error) {
        // Text that does not parse, or whose root is no object, ends up here, and the run goes on
        // with no values.
        Storage::Current().SetAside(FileName, error.what());
        return Json::Object();
    }
}

} // namespace

int Preferences::GetInt(std::string_view key, int fallback)
{
    const Json& value = Values()[key];
    // A stored 3000000000 is an integer but overflows a 32-bit int, so it gives the fallback and
    // not a truncated number.
    return value.IsInteger() && std::in_range<int>(value.AsInteger()) ? static_cast<int>(value.AsInteger()) : fallback;
}

std::string Preferences::GetText(std::string_view key, std::string fallback)
{
    if (const Json& value = Values()[key]; value.IsText())
        return value.AsText();
    return fallback;
}

Json& Preferences::Values()
{
    if (!Values_)
        Values_ = ReadValues();
    return *Values_;
}

void Preferences::Set(std::string_view key, Json value)
{
    Storage::Current().Write(FileName, Values().Set(key, std::move(value)).Dump());
}

} // namespace Platform
