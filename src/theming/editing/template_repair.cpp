/*
 * Keeps the object and the index path of template records in agreement. One function derives the
 * missing half within a single record, and the other carries both halves over to records of the
 * same element.
 */
#include "theming/editing/template_repair.h"

#include "foundation/essentials/utilities/scene_tree.h"

namespace Brevanto::Themes::ThemeHelper {

void FixTemplatePath(TemplatePropertyDetails& target, SceneObject& parent)
{
    // The object wins when both are set, and its path is computed anew. With neither, nothing
    // changes.
    if (target.Replace)
        target.ReplacePath = Utilities::GetIndexPathFromParent(target.Replace.Get(), &parent);
    else if (!target.ReplacePath.empty())
        target.Replace = Utilities::GetSceneObjectFromIndexPath(&parent, target.ReplacePath);
}

void FixTemplatePerTheme(const TemplatePropertyDetails& target,
                         const std::vector<std::shared_ptr<TemplateProperty>>& property, std::string_view id)
{
    if (!target.Replace)
        return;
    for (const auto& record : property) {
        for (TemplatePropertyDetails& details : record->Details) {
            // Object and path are copied together, so that they still name the same thing. A
            // record that already has this object keeps its own path.
            if (details.ElementID == id && details.Replace != target.Replace) {
                details.Replace = target.Replace;
                details.ReplacePath = target.ReplacePath;
            }
        }
    }
}

} // namespace Brevanto::Themes::ThemeHelper
