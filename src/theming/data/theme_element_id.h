// An element id: a named set of themed properties, which any number of objects can wear.

#pragma once

#include "theming/data/theme_element_property.h"

#include <memory>
#include <string>
#include <vector>

namespace Brevanto::Themes {

struct ThemeElementID {
    std::string ID;
    /// Whether its properties have a value for each state of a board cell.
    bool IsStatefulID = false;
    /// What templates call it.
    std::string Name;
    /// The editing tools' buffer while it is being renamed.
    std::string TempName;
    std::vector<std::shared_ptr<ThemeElementProperty>> Properties;

    void Create(std::string_view prefix, int count) { ID = NumberedID(prefix, count); }
    void AddProperty(std::shared_ptr<ThemeElementProperty> property) { Properties.push_back(std::move(property)); }
    void RemoveProperty(std::shared_ptr<ThemeElementProperty> property) { std::erase(Properties, property); }
};

} // namespace Brevanto::Themes
