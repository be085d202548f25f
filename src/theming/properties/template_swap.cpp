// The one kind that replaces objects rather than writing to a component.

#include "foundation/essentials/utilities/scene_tree.h"
#include "theming/editing/template_repair.h"
#include "theming/properties/property_kinds.h"
#include "theming/theme_element.h"

namespace Brevanto::Themes {
namespace {

// The ancestor itself does not count, so an element's own object is never the one replaced.
bool IsActiveBelow(const SceneObject& object, const SceneObject& ancestor)
{
    return &object != &ancestor && object.IsBelow(ancestor) && object.IsActiveInHierarchy();
}

} // namespace

// The record is shared, so the changes made to its details during a swap outlast this call and are
// what the next theme's swap starts from.
void SceneObjectProperty::Write(ThemeElement& item, const Look& look, const Record& record)
{
    if (!record || !record->Template || Cluster() != POSSIBLE_CLUSTERS::Template)
        return;
    for (TemplatePropertyDetails& details : record->Details) {
        if (details.ElementID == item.ID && item.Object().ChildCount() > 0)
            ReplaceTemplate(item.Object(), look, record->Template, details);
    }
}

void SceneObjectProperty::ReplaceTemplate(SceneObject& parent, const Look& look, const Engine::Template& with,
                                          TemplatePropertyDetails& details)
{
    // Gets the details before `Replace` is read, so the test below sees what it leaves there.
    ThemeHelper::FixTemplatePath(details, parent);
    if (!details.Replace || !IsActiveBelow(*details.Replace, parent))
        return;
    // Taken before `Repoint`, which sets `details.Replace` to the new object; after that the old
    // one is reachable only through this reference.
    SceneObject& old = *details.Replace;
    SceneObject& fresh = with.Instantiate(old.Parent());
    // The new object takes the old one's place before `Repoint` works out its path, so that path
    // still holds once the old object is gone.
    fresh.SetSiblingIndex(old.SiblingIndex());
    Repoint(old, fresh, parent, look);
    // At once: were it to linger, the paths of its later siblings would be off by one for the rest of the frame.
    old.DestroyNow();
}

// Moves every detail that names the old object over to the new one, in the records of the other
// themes as well. Otherwise their later swaps would look for a destroyed object and do nothing.
void SceneObjectProperty::Repoint(const SceneObject& old, SceneObject& fresh, const SceneObject& parent,
                                  const Look& look)
{
    const auto repoint = [&](const PropertyDictionary<Record>& records) {
        for (const auto& [key, record] : records) {
            for (size_t index = 0; record && index < record->Details.size(); ++index) {
                TemplatePropertyDetails& details = record->Details[index];
                if (details.Replace.Get() != &old)
                    continue;
                details.Replace = fresh;
                if (!look.State)
                    details.ReplacePath = Utilities::GetIndexPathFromParent(&fresh, &parent);
            }
        }
    };
    if (!look.State)
        return repoint(Values);
    // With a state, the records lie one level deeper, by theme and then by state, and all of them
    // are visited.
    for (const auto& [theme, states] : StatefulValues)
        repoint(states);
}

} // namespace Brevanto::Themes
