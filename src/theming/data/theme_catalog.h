// The shipped theme data, as templates see it: element ids by name.

#pragma once

#include "theming/data/ids_databases.h"
#include "theming/data/theme_database.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace Brevanto::Themes {

class ThemeCatalog {
public:
    ThemeCatalog();

    static ThemeCatalog& Get();

    /// A listed id, or "target/role" for a role of the palettes. Null when the name is neither.
    std::shared_ptr<ThemeElementID> FindID(std::string_view name);

    /// The theme and the state that give a template its own look. Each is empty when there is none.
    const std::string& FirstThemeID() const { return FirstThemeID_; }
    const std::string& FirstState() const { return FirstState_; }
    /// The id itself when a theme has exactly that one, and otherwise the first theme's.
    const std::string& ThemeIDOrFirst(std::string_view id) const;

private:
    std::shared_ptr<ThemeElementID> MakeRoleID(std::string_view name) const;
    std::optional<Color> RoleColor(const Theme& theme, std::string_view role) const;

    Asset<ThemeDatabase> Themes_;
    Asset<ThemeIDsDatabase> PlainIDs_;
    std::map<std::string, std::shared_ptr<ThemeElementID>, std::less<>> ByName_;
    std::string FirstThemeID_;
    std::string FirstState_;
};

} // namespace Brevanto::Themes
