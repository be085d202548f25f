// Applying a theme: to the scene, a root, an element or one property. The editing tools' side is in editing/.

#pragma once

#include "foundation/essentials/utilities/scene_tree.h"
#include "theming/theme_updater.h"

#include <string>

namespace Brevanto::Themes::ThemeHelper {

/// `currentTheme` is a theme's id throughout. Stateful ids are applied only when a state is named. Unless it is forced,
/// a pass skips the elements that had this theme last.
void ApplyTheme(ThemeUpdater* themeUpdater, const std::string& currentTheme, bool changeSingleElement = false,
                const std::string& id = {}, const std::string& stateToApply = {}, bool forceUpdate = false);
void ApplyThemeToScene(const std::string& currentTheme, bool changeSingleElement = false, const std::string& id = {},
                       const std::string& stateToApply = {}, bool forceUpdate = false);
void ApplyThemeToElement(ThemeElement& item, const std::string& currentTheme, const std::string& stateToApply = {},
                         bool forceUpdate = false);

/// Applies only the element's stateful ids, whatever it had last: the way a board cell takes a look.
void ApplyState(ThemeElement& item, const std::string& currentTheme, const std::string& stateToApply);

/// Throws `std::out_of_range` for a state that the property's table lacks.
void ApplyPropertyToWorld(ThemeElement& item, ThemeElementProperty* propertyToApply, bool useState,
                          const std::string& currentTheme, bool changeSingleElement, const std::string& stateToApply);

/// Warns when the element's object has no `T`.
template <typename T>
bool CheckIfValidComponent(const ThemeElement& item)
{
    return Utilities::CheckIfValidComponent<T>(item.Object());
}

} // namespace Brevanto::Themes::ThemeHelper
