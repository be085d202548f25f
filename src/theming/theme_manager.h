// The keeper of the current theme.

#pragma once

#include "foundation/essentials/manager.h"
#include "foundation/localization/keys.h"
#include "theming/data/ids_databases.h"
#include "theming/data/theme_database.h"
#include "theming/theme_remote_config.h"
#include "theming/theme_updater.h"
#include "theming/themes_data.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Brevanto::Sudoku {

class ThemeManager final : public Manager<ThemeManager> {
public:
    static constexpr Quorrel::Essentials::TemplateAttribute Attribute{.Name = "ThemeManager", .Persistent = true};

    Asset<Themes::ThemeIDsDatabase> IDsDatabase;
    Asset<Themes::ThemeDatabase> ThemesDatabase;
    Asset<Themes::StatefulIDsDatabase> StatefulDatabase;

    /// Null when there is no manager, which it never makes.
    static const Themes::ThemeRemoteConfig* RemoteConfig();
    /// Valid after `Initialize`.
    static Sudoku::ThemesData& ThemesData() { return Instance().ThemesData_.value(); }

    void Describe(Fields& fields) override;

    void Initialize() override;
    void SaveData() override;
    void DeleteData() override;

    /// Empty before `Initialize`.
    const std::vector<Asset<Theme>>& GetAllThemes() const;
    /// Null before `Initialize`, and when the saved id matches no theme. The id and the name are then empty.
    const Theme* GetCurrentTheme();
    std::string GetCurrentThemeID();
    std::string GetCurrentThemeName();
    Quorrel::Localization::LocalizationKeyEnum GetCurrentThemeLocalizedKey();
    /// The text that names a theme of that `Name`, or `None` for a name that has none.
    static Quorrel::Localization::LocalizationKeyEnum TitleKeyOf(std::string_view name);
    /// "#RRGGBB".
    std::string GetColorCode(Themes::ThemeColoursEnum colorEnum);

    /// Saves the choice and dispatches a `ThemeChangedEvent`. An unknown id does nothing.
    void SetCurrentTheme(const std::string& id);
    void ApplyThemeToThemeUpdater(Themes::ThemeUpdater* themeUpdater);

private:
    std::optional<int> IndexOf(const std::string& id) const;

    /// There is one from `Initialize` on.
    std::optional<Sudoku::ThemesData> ThemesData_;
    Ref<Themes::ThemeRemoteConfig> ThemeRemoteConfig_;
};

} // namespace Brevanto::Sudoku
