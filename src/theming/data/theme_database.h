// The list of themes.

#pragma once

#include "engine/assets/asset.h"
#include "engine/core/signal.h"
#include "theming/data/theme.h"

#include <string>
#include <string_view>
#include <vector>

namespace Brevanto::Themes {

/// Its lookups are for the editing tools and ignore letter case. The game compares ids exactly.
struct ThemeDatabase {
    int CurrentThemeIndex = 0;
    /// The first is the theme of a first start.
    std::vector<Asset<Theme>> Values;
    Signal<> OnDatabaseUpdate;

    void Describe(Fields& fields) { fields("CurrentThemeIndex", CurrentThemeIndex)("_Values", Values); }

    /// The id of the theme at `CurrentThemeIndex`; empty when there is none.
    std::string CurrentTheme() const;

    /// A duplicate is not announced, as its values have yet to be copied.
    void AddTheme(std::string name, bool duplicate);
    /// Removes the current theme. Throws `std::out_of_range` when there is none.
    void DeleteTheme();

    std::vector<std::string> GetAllThemeNames() const;
    /// These two answer their argument when no theme matches.
    std::string GetThemeName(std::string_view id) const;
    std::string GetThemeID(std::string_view name) const;
    bool DoesThemeExistByName(std::string_view name) const { return Find(&Theme::Name, name) != nullptr; }
    bool DoesThemeExistByID(std::string_view id) const { return Find(&Theme::ID, id) != nullptr; }

private:
    const Theme* Find(std::string Theme::*key, std::string_view value) const;
};

} // namespace Brevanto::Themes
