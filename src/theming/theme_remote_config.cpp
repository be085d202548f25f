/*
 * Finds the entry of the current theme, then the first pair in it that holds the given material,
 * and answers the half that the configuration selects.
 */
#include "theming/theme_remote_config.h"

#include "model/settings/config_data.h"
#include "model/settings/config_source.h"

#include <algorithm>

namespace Brevanto::Themes {

REGISTER_COMPONENT(ThemeRemoteConfig);

std::optional<Asset<Material>> ThemeRemoteConfig::SetMaterial(const Asset<Material>& property,
                                                              const std::string& currentTheme) const
{
    const auto entry = std::ranges::find_if(
        ThemeValues, [&](const TRC_Material& values) { return values.Theme && values.Theme->ID == currentTheme; });
    // Checked ahead of `Current()`, which is reached only while a configuration is offered.
    if (entry == ThemeValues.end() || !Sudoku::ConfigSource::IsOffered())
        return std::nullopt;
    for (const auto& [plain, animated] : entry->Materials) {
        // Either half matches, so a material that was already swapped can be swapped back.
        if (plain == property || animated == property)
            return Sudoku::ConfigSource::Current().Config().AnimatedHighlights ? animated : plain;
    }
    return std::nullopt;
}

} // namespace Brevanto::Themes
