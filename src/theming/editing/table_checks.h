// The editing tools' operations on the tables of themed properties. The game calls none of them.

#pragma once

#include "theming/data/ids_databases.h"
#include "theming/data/property_dictionary.h"
#include "theming/data/theme_database.h"

#include <algorithm>
#include <any>
#include <string>
#include <type_traits>
#include <vector>

namespace Brevanto::Themes::ThemeHelper {
namespace Detail {

// Adds `value` under each theme id that the table lacks. Entries already there keep their values.
template <typename T>
void AddMissingThemes(const ThemeDatabase& themes, PropertyDictionary<T>& table, const T& value)
{
    for (const Asset<Theme>& theme : themes.Values) {
        if (!table.ContainsKey(theme->ID))
            table.Add(theme->ID, value);
    }
}

// Collects copies of the unknown keys, so that the caller can remove them once the walk over the
// table is over. Removing during the walk would change the table under its own iteration.
template <typename T, typename IsKnown>
std::vector<std::string> StaleKeys(const PropertyDictionary<T>& table, IsKnown isKnown)
{
    std::vector<std::string> stale;
    for (const auto& [key, value] : table) {
        if (!isKnown(key))
            stale.push_back(key);
    }
    return stale;
}

// Themes are matched without regard to letter case, so a key that differs from a theme's id only
// in case is kept.
template <typename T>
void RemoveStaleThemes(const ThemeDatabase& themes, PropertyDictionary<T>& table)
{
    for (const std::string& id :
         StaleKeys(table, [&](const std::string& key) { return themes.DoesThemeExistByID(key); }))
        table.Remove(id);
}

} // namespace Detail

/// Goes by the counts: a table with one theme missing and one stale entry is left as it is.
template <typename T>
void CheckPropertiesThemes(const ThemeDatabase& themesDatabase, PropertyDictionary<T>& array,
                           const std::type_identity_t<T>& defaultValue)
{
    // Adding comes first, and the next test reads the new count. With themes A, B, C and a table
    // of A and X, B and C are added, which makes four entries, and then X is removed.
    if (array.Count() < std::ssize(themesDatabase.Values))
        Detail::AddMissingThemes(themesDatabase, array, defaultValue);
    if (array.Count() > std::ssize(themesDatabase.Values))
        Detail::RemoveStaleThemes(themesDatabase, array);
}

// Unlike the plain overload, this one does not go by the counts: a missing theme and a stale one
// are both put right even when the numbers agree. A missing theme gets a whole row of states.
template <typename T>
void CheckPropertiesThemes(const ThemeDatabase& themesDatabase, StatefulTable<T>& array,
                           const std::type_identity_t<StatefulPropertyDictionary<T>>& defaultValue)
{
    Detail::AddMissingThemes(themesDatabase, array, defaultValue);
    Detail::RemoveStaleThemes(themesDatabase, array);
}

// Brings the states of each existing row in step first, and the themes after that. `defaultValue`
// fills a single missing state, `defaultArrayValue` a whole missing theme.
template <typename T>
void CheckPropertiesStates(const ThemeDatabase& themesDatabase, const StatefulIDsDatabase& statefulDatabase,
                           StatefulTable<T>& array, const T& defaultValue,
                           const StatefulPropertyDictionary<T>& defaultArrayValue)
{
    const std::vector<std::string>& names = statefulDatabase.States;
    const auto isState = [&](const std::string& key) { return std::ranges::count(names, key) > 0; };
    for (auto& [theme, states] : array) {
        // Taken before anything is added, so the answer holds for the whole pass over the names. A
        // row with as many entries as there are states is not added to, whichever keys it has.
        const bool lacksStates = states.Count() < std::ssize(names);
        for (const std::string& name : names) {
            if (lacksStates && !states.ContainsKey(name))
                states.Add(name, defaultValue);
        }
        if (states.Count() <= std::ssize(names))
            continue;
        for (const std::string& stale : Detail::StaleKeys(states, isState)) {
            // The key goes from the rows of all themes, not just from the one whose count gave it
            // away.
            for (auto& entry : array)
                entry.second.Remove(stale);
        }
    }
    // Rows added here need no pass of their own if `defaultArrayValue` already has each state, as
    // one from `GetDefaultStateArray` does.
    CheckPropertiesThemes(themesDatabase, array, defaultArrayValue);
}

template <typename T>
StatefulPropertyDictionary<T> GetDefaultStateArray(const StatefulIDsDatabase& statefulDatabase, const T& defaultValue)
{
    StatefulPropertyDictionary<T> states;
    for (const std::string& name : statefulDatabase.States)
        states.Add(name, defaultValue);
    return states;
}

/// Throws `std::bad_any_cast`, having written nothing, when the value is no `T`.
template <typename T>
void ApplyValueHelper(StatefulTable<T>& dict, const std::any& propertyToCopy, const std::string& theme,
                      const std::string& state, bool allThemes, bool allStates)
{
    for (auto& [themeKey, states] : dict) {
        for (auto& [stateKey, value] : states) {
            // Only entries that exist are written; none is added. With `allThemes` set and
            // `allStates` not, the one state is written in each theme that has it. The cast runs
            // only for a chosen entry, so a value of the wrong type throws only if some entry
            // matches.
            if ((allThemes || themeKey == theme) && (allStates || stateKey == state))
                value = std::any_cast<const T&>(propertyToCopy);
        }
    }
}

} // namespace Brevanto::Themes::ThemeHelper
