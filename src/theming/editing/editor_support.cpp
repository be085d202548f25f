/*
 * Serves the editing panels with a stored preference, text colours, fold flags and a bulk copy of
 * one value. The copy walks the properties of the ids in the stateful database and leaves the
 * choice of entries to each property's `SetStatefulEntries`. Its table number has a meaning only
 * within one class of property.
 */
#include "theming/editing/editor_support.h"

#include "platform/preferences.h"

namespace Brevanto::Themes::ThemeHelper {
namespace {

constexpr std::string_view UseStatefulIDsKey = "USE_STATEFUL_IDS";

} // namespace

bool USE_STATEFUL_IDS()
{
    return Platform::Preferences::Current().GetInt(UseStatefulIDsKey) != 0;
}

void SetUseStatefulIDs(bool use)
{
    Platform::Preferences::Current().SetInt(UseStatefulIDsKey, use ? 1 : 0);
}

void ChangeStyleTextColor(PanelStyle& style, Color color)
{
    style = {color, color, color, color};
}

void ApplyStateToThemes(const ThemeElementProperty& baseProperty, const HelperParams* helperParams,
                        const std::any& propertyToCopy, const std::string& theme, const std::string& state,
                        int arrayToChange, bool allThemes, bool allStates)
{
    if (!helperParams || !propertyToCopy.has_value() || !helperParams->statefulDatabase)
        return;
    const EntryChoice choice{theme, state, allThemes, allStates};
    for (const auto& id : helperParams->statefulDatabase->IDs) {
        for (const auto& held : id->Properties) {
            // `typeid` of the dereferenced property gives its dynamic class, so a subclass does
            // not match. The same class ensures that `arrayToChange` means the same table.
            if (ThemeElementProperty& property = *held; typeid(property) == typeid(baseProperty))
                property.SetStatefulEntries(arrayToChange, propertyToCopy, choice);
        }
    }
}

void FixFoldoutArray(std::vector<bool>& foldoutBools, int count)
{
    if (std::ssize(foldoutBools) != count)
        foldoutBools.assign(count, false);
}

} // namespace Brevanto::Themes::ThemeHelper
