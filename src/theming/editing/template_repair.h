// Repairs of template records, whose object and path each stand in for the other.

#pragma once

#include "theming/properties/template_property.h"

#include <memory>
#include <string_view>
#include <vector>

namespace Brevanto::Themes::ThemeHelper {

/// Derives the path from the object or, with no object, the object from the path.
void FixTemplatePath(TemplatePropertyDetails& target, SceneObject& parent);

/// Points the records of the element `id` at the object of `target`, when it has one.
void FixTemplatePerTheme(const TemplatePropertyDetails& target,
                         const std::vector<std::shared_ptr<TemplateProperty>>& property, std::string_view id);

} // namespace Brevanto::Themes::ThemeHelper
