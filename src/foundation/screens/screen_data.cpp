/*
 * Stores and finds the entries behind the typed accessors of `ScreenData`, and turns a duplicate
 * key, a missing key or a failed cast into an exception that names the key.
 */
#include "foundation/screens/screen_data.h"

#include "engine/core/log.h"

#include <fmt/format.h>

#include <stdexcept>

namespace Brevanto::Sudoku::UI {

ScreenData& ScreenData::AddEntry(std::string_view key, Entry entry)
{
    // `emplace` keeps the first value when the key is taken, so a refused duplicate replaces
    // nothing.
    if (!Entries_.emplace(key, std::move(entry)).second)
        throw std::invalid_argument(fmt::format("An item with the same key has already been added. Key: {}", key));
    return *this;
}

const ScreenData::Entry& ScreenData::EntryAt(std::string_view key) const
{
    const auto found = Entries_.find(key);
    if (found == Entries_.end())
        throw std::out_of_range(fmt::format("[UIScreen.Data] No object found for key '{}'", key));
    return found->second;
}

void ScreenData::FailCast(std::string_view key, const std::type_info& type)
{
    throw std::invalid_argument(
        fmt::format("[UIScreen.Data] Could not cast data object '{}' to type '{}'", key, ShortTypeName(type)));
}

} // namespace Brevanto::Sudoku::UI
