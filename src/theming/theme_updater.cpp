/*
 * Rebuilds the list of theme elements that a theme root covers, from scratch at each call.
 */
#include "theming/theme_updater.h"

namespace Brevanto::Themes {

REGISTER_COMPONENT(ThemeUpdater);

void ThemeUpdater::UpdateUITree()
{
    Elements_.clear();
    if (ThemeElement* own = Object().Get<ThemeElement>())
        Elements_.emplace_back(own);
    // An inactive root still lists its own element.
    if (!Object().IsActiveInHierarchy())
        return;
    Object().Walk([this](SceneObject& object) {
        // The root's element is listed above, so passing over it avoids a duplicate.
        ThemeElement* element = &object == &Object() ? nullptr : object.Get<ThemeElement>();
        if (element && (UseStatefulIDs_ || !element->HasStatefulID()))
            Elements_.emplace_back(element);
    });
}

} // namespace Brevanto::Themes
