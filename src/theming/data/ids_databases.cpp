/*
 * Loads the lists of element ids through ReadElementIDs and answers questions about them.
 */
#include "theming/data/ids_databases.h"

#include "theming/data/id_reader.h"

#include <fmt/format.h>

#include <algorithm>

namespace Brevanto::Themes {

void ThemeIDsDatabase::Describe(Fields& fields)
{
    ReadElementIDs(fields, *this);
}

// Compares addresses, so an equal copy of a held property does not count.
bool ThemeIDsDatabase::CheckIfPropertyExists(const ThemeElementProperty& property) const
{
    return std::ranges::any_of(IDs, [&](const auto& id) {
        return std::ranges::any_of(id->Properties, [&](const auto& held) { return held.get() == &property; });
    });
}

void StatefulIDsDatabase::Describe(Fields& fields)
{
    // States come before the ids, because reading an id resolves its state patterns against this
    // list.
    fields("_States", States);
    ReadElementIDs(fields, *this);
}

std::string StatefulIDsDatabase::PrintStateEnum() const
{
    std::string text = "public enum BoardState {\n";
    // The states "Idle" and "Won" give "Idle = 0" and "Won = 1", so reordering the list changes
    // the numbers.
    for (size_t index = 0; index < States.size(); ++index)
        text += fmt::format("{}\t{} = {}", index == 0 ? "" : ",\n", States[index], index);
    return text + "\n}";
}

} // namespace Brevanto::Themes
