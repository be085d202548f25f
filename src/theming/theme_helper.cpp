/*
 * Carries a theme from the scene down to single properties: each updater's elements, each
 * element's ids, each id's properties. Every path ends in `ApplyPropertyToWorld`, which decides
 * whether a property sees a state. Swaps along the way can destroy objects, so the loops over
 * updaters and elements hold references and test them before use.
 */
#include "theming/theme_helper.h"

#include "engine/scene/stage.h"
#include "theming/data/theme_catalog.h"

namespace Brevanto::Themes::ThemeHelper {
namespace {

void ApplyPair(ThemeElement& item, const ThemeAppliedIDs& pair, const std::string& theme, const std::string& state)
{
    for (const auto& property : pair.Value)
        ApplyPropertyToWorld(item, property.get(), pair.Key->IsStatefulID, theme, false, state);
}

} // namespace

void ApplyThemeToScene(const std::string& currentTheme, bool changeSingleElement, const std::string& id,
                       const std::string& stateToApply, bool forceUpdate)
{
    const std::vector<ThemeUpdater*> found = Stage::Current().FindAll<ThemeUpdater>();
    if (found.empty())
        LogWarning("No ThemeUpdater found! Please add one to the main canvas");
    // Held as references because a swap under one root could destroy another; `ApplyTheme` then
    // gets null and returns.
    for (const Ref<ThemeUpdater>& root : std::vector<Ref<ThemeUpdater>>(found.begin(), found.end()))
        ApplyTheme(root.Get(), currentTheme, changeSingleElement, id, stateToApply, forceUpdate);
}

void ApplyTheme(ThemeUpdater* themeUpdater, const std::string& currentTheme, bool changeSingleElement,
                const std::string& id, const std::string& stateToApply, bool forceUpdate)
{
    if (!themeUpdater)
        return;
    // Has to come before the elements are copied, so that the pass works on the list as it is
    // after the update.
    themeUpdater->UpdateUITree();
    // A copy, and of references: a template swap destroys listed elements and wakes new components.
    for (const Ref<ThemeElement>& element : std::vector(themeUpdater->Elements())) {
        // An element destroyed earlier in the pass tests false. A single-element pass takes every
        // element with that `ID`, not just the first.
        if (element && (!changeSingleElement || element->ID == id))
            ApplyThemeToElement(*element, currentTheme, stateToApply, forceUpdate);
    }
}

void ApplyThemeToElement(ThemeElement& item, const std::string& currentTheme, const std::string& stateToApply,
                         bool forceUpdate)
{
    // Only the theme is compared. A pass with the same theme and another state is skipped unless
    // forced, and a forced pass leaves `LastAppliedTheme` as it was.
    if (!forceUpdate) {
        if (item.LastAppliedTheme == currentTheme)
            return;
        item.LastAppliedTheme = currentTheme;
    }
    // Ids are applied in list order, so where two write the same value the later one wins.
    for (const ThemeAppliedIDs& pair : item.IDs) {
        if (!pair.Key->IsStatefulID || !stateToApply.empty())
            ApplyPair(item, pair, currentTheme, stateToApply);
    }
}

// Neither reads nor sets `LastAppliedTheme`, so a cell can change state repeatedly under one
// theme.
void ApplyState(ThemeElement& item, const std::string& currentTheme, const std::string& stateToApply)
{
    // With no theme current, all else keeps the first theme's look, and a board must still show what is selected.
    const std::string& theme = ThemeCatalog::Get().ThemeIDOrFirst(currentTheme);
    for (const ThemeAppliedIDs& pair : item.IDs) {
        if (pair.Key->IsStatefulID)
            ApplyPair(item, pair, theme, stateToApply);
    }
}

void ApplyPropertyToWorld(ThemeElement& item, ThemeElementProperty* propertyToApply, bool useState,
                          const std::string& currentTheme, bool /*changeSingleElement*/,
                          const std::string& stateToApply)
{
    // A null state tells the property to use its stateless values. An empty theme id, as when no
    // theme is current, writes nothing.
    if (propertyToApply && !currentTheme.empty())
        propertyToApply->ApplyTo(item, {currentTheme, useState ? &stateToApply : nullptr});
}

} // namespace Brevanto::Themes::ThemeHelper
