/*
 * Keeps the list of themes and translates between their ids and names. Lookups by id or name go
 * through `Find`, a linear search in which the first match wins. Adding and deleting raise
 * `OnDatabaseUpdate` after the list has changed, except when a duplicate is added.
 */
#include "theming/data/theme_database.h"

#include "engine/data/strings.h"

#include <algorithm>

namespace Brevanto::Themes {

std::string ThemeDatabase::CurrentTheme() const
{
    return CurrentThemeIndex >= 0 && CurrentThemeIndex < std::ssize(Values) ? Values[CurrentThemeIndex]->ID : "";
}

void ThemeDatabase::AddTheme(std::string name, bool duplicate)
{
    Values.emplace_back(std::make_shared<Theme>())->Create(std::move(name));
    if (!duplicate)
        OnDatabaseUpdate.Raise();
}

void ThemeDatabase::DeleteTheme()
{
    // `at` throws before the list is touched, for a negative index too, since that converts to a
    // huge unsigned one. `CurrentThemeIndex` stays as it is: after deleting index 2 of three
    // themes, `CurrentTheme` is empty.
    Values.erase(std::ranges::find(Values, Values.at(CurrentThemeIndex)));
    OnDatabaseUpdate.Raise();
}

std::vector<std::string> ThemeDatabase::GetAllThemeNames() const
{
    std::vector<std::string> names;
    for (const Asset<Theme>& theme : Values)
        names.push_back(theme->Name);
    return names;
}

std::string ThemeDatabase::GetThemeName(std::string_view id) const
{
    const Theme* theme = Find(&Theme::ID, id);
    return theme ? theme->Name : std::string(id);
}

std::string ThemeDatabase::GetThemeID(std::string_view name) const
{
    const Theme* theme = Find(&Theme::Name, name);
    return theme ? theme->ID : std::string(name);
}

const Theme* ThemeDatabase::Find(std::string Theme::*key, std::string_view value) const
{
    const auto found = std::ranges::find_if(
        Values, [&](const Asset<Theme>& theme) { return EqualsIgnoringCase((*theme).*key, value); });
    return found == Values.end() ? nullptr : found->get();
}

} // namespace Brevanto::Themes
