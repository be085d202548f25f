// The value of a template swap: which children of a themed object give way to which template.

#pragma once

#include "engine/assets/template.h"

#include <string>
#include <vector>

namespace Brevanto::Themes {

struct TemplatePropertyDetails {
    /// The `ID` of the `ThemeElement` whose descendant is swapped.
    std::string ElementID;
    /// Sibling indexes below that element, as "0/3/".
    std::string ReplacePath;
    /// The object that is in that place now.
    Ref<SceneObject> Replace;

    void Describe(Fields& fields) { fields("ElementID", ElementID)("ReplacePath", ReplacePath); }
};

struct TemplateProperty {
    Engine::Template Template;
    std::vector<TemplatePropertyDetails> Details;

    void Describe(Fields& fields) { fields("Template", Template)("Details", Details); }
};

} // namespace Brevanto::Themes
