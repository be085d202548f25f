// What the panels of the editing tools stand on. The game calls none of it.

#pragma once

#include "engine/core/color.h"
#include "theming/data/ids_databases.h"
#include "theming/data/property_dictionary.h"
#include "theming/data/theme_database.h"
#include "theming/theme_element.h"

#include <any>
#include <functional>
#include <string>
#include <vector>

namespace Brevanto::Themes {

struct HelperParams {
    std::function<void(ThemeElementProperty&)> onDeleteCallback;
    bool readOnly = false;
    bool useCurrentTheme = false;
    bool elementView = false;
    bool isStatefulID = false;
    Ref<ThemeElement> element;
    /// A theme's id.
    std::string theme;
    Asset<ThemeDatabase> database;
    Asset<StatefulIDsDatabase> statefulDatabase;
};

/// The text colours of a panel's looks.
struct PanelStyle {
    Color Normal;
    Color Active;
    Color Hover;
    Color Focused;
};

namespace ThemeHelper {

inline constexpr int SPACE_VERY_SMALL = 4;
inline constexpr int SPACE_SMALL = 7;
inline constexpr int SPACE_MEDIUM = 10;
inline constexpr int LABEL_VERY_LARGE = 200;
inline constexpr int LABEL_LARGE = 150;
inline constexpr int LABEL_MEDIUM = 65;
inline constexpr int LABEL_SMALL = 45;
inline constexpr int LABEL_VERY_SMALL = 20;
inline constexpr int BUTTON_LARGE = 125;
inline constexpr int BUTTON_MEDIUM = 100;
inline constexpr int BUTTON_SMALL_PLUS = 75;
inline constexpr int BUTTON_SMALL = 50;
inline constexpr int BUTTON_VERY_SMALL = 25;
inline constexpr int POPUP_LARGE = 180;
inline constexpr std::string_view ASSETS_PATH = "Assets/Resources/Themes/";

/// A preference of the tools, off until it is set.
bool USE_STATEFUL_IDS();
void SetUseStatefulIDs(bool use);

void ChangeStyleTextColor(PanelStyle& style, Color color);

/// For a plain table or a stateful one.
template <typename T>
bool CheckIfCanDraw(const std::string& key, const PropertyDictionary<T>& array, const HelperParams& helperParams)
{
    return array.ContainsKey(key) && (!helperParams.useCurrentTheme || key == helperParams.theme);
}

/// Copies a value into table number `arrayToChange` of every stateful property of exactly the class of `baseProperty`.
void ApplyStateToThemes(const ThemeElementProperty& baseProperty, const HelperParams* helperParams,
                        const std::any& propertyToCopy, const std::string& theme, const std::string& state,
                        int arrayToChange, bool allThemes, bool allStates);

/// A list of another length starts again, all folded.
void FixFoldoutArray(std::vector<bool>& foldoutBools, int count);

} // namespace ThemeHelper
} // namespace Brevanto::Themes
