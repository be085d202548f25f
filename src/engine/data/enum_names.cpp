/*
 * Looks up enumeration members by value or by name with a linear search, and splits the name list
 * from which the table is built.
 */
#include "engine/data/enum_names.h"

#include "engine/data/strings.h"

#include <algorithm>

inline namespace Engine {

std::string EnumTable::NameOf(int64_t value) const
{
    // Where members share a value, the first listed gives the name.
    const auto found = std::ranges::find(Members_, value, &Member::Value);
    return found == Members_.end() ? std::to_string(value) : std::string(found->Name);
}

std::optional<int64_t> EnumTable::ValueOf(std::string_view name) const
{
    const auto found = std::ranges::find(Members_, name, &Member::Name);
    return found == Members_.end() ? std::nullopt : std::optional(found->Value);
}

std::string_view EnumTable::TakeName(std::string_view& names)
{
    const std::string_view name = names.substr(0, names.find(','));
    // The last name has no comma after it, so the removal is capped at what remains.
    names.remove_prefix(std::min(name.size() + 1, names.size()));
    return Trim(name);
}

} // namespace Engine
